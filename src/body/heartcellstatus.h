#pragma once

#include "body/Organcellstatus.h"
#include "body/heartcontroller.h"

/// Registers a heart cell with its organ's `heartcontroller` when the cell starts.
class heartcellstatus : public Organcellstatus<heartcontroller, 1> {};
