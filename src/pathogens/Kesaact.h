#pragma once

#include "pathogens/VriusGenerality.h"

/// The coxsackie virus's behaviour ("v_kesa").
class Kesaact : public VriusGenerality {
 public:
  Kesaact() : VriusGenerality("v_kesa") {}
};
