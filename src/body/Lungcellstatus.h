#pragma once

#include "body/Lungcontroller.h"
#include "body/Organcellstatus.h"

/// Registers a lung cell with its organ's `Lungcontroller` when the cell starts.
class Lungcellstatus : public Organcellstatus<Lungcontroller, 1> {};
