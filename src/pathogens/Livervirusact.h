#pragma once

#include "pathogens/VriusGenerality.h"

/// The hepatitis B virus's behaviour ("v_yigan").
class Livervirusact : public VriusGenerality {
 public:
  Livervirusact() : VriusGenerality("v_yigan") {}
};
