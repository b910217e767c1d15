#pragma once

#include "body/Livercontroller.h"
#include "body/Organcellstatus.h"

/// Registers a liver cell with its organ's `Livercontroller` when the cell starts.
class Livercellstatus : public Organcellstatus<Livercontroller, 1> {};
