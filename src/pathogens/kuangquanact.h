#pragma once

#include "pathogens/VriusGenerality.h"

/// The rabies virus's behaviour ("v_kuangquan").
class kuangquanact : public VriusGenerality {
 public:
  kuangquanact() : VriusGenerality("v_kuangquan") {}
};
