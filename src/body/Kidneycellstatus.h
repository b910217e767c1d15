#pragma once

#include "body/KidneyCotroller.h"
#include "body/Organcellstatus.h"

/// Registers a kidney cell (on the kidney's grandparent) with its organ's `KidneyCotroller` when
/// the cell starts.
class Kidneycellstatus : public Organcellstatus<KidneyCotroller, 2> {};
