#pragma once

#include "body/Intestinecontroller.h"
#include "body/Organcellstatus.h"

/// Registers an intestine cell with its organ's `Intestinecontroller` when the cell starts.
class Intestinecellstatus : public Organcellstatus<Intestinecontroller, 1> {};
