#pragma once

#include "body/Organcellstatus.h"
#include "body/stomachcontroller.h"

/// Registers a stomach cell with its organ's `stomachcontroller` when the cell starts.
class stocellstatus : public Organcellstatus<stomachcontroller, 1> {};
