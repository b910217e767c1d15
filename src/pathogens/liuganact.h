#pragma once

#include "pathogens/VriusGenerality.h"

/// The influenza virus's behaviour ("v_liugan").
class liuganact : public VriusGenerality {
 public:
  liuganact() : VriusGenerality("v_liugan") {}
};
