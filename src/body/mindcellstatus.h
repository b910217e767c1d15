#pragma once

#include "body/Mindcontroller.h"
#include "body/Organcellstatus.h"

/// Registers a brain cell (on its grandparent) with its organ's `Mindcontroller` when the cell
/// starts.
class mindcellstatus : public Organcellstatus<Mindcontroller, 2> {};
