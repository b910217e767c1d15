#pragma once

#include "pathogens/Bacteriabullet.h"

/// The helicobacter's projectile: its home organs are matched by name contains "stocell".
class youmen_bullet : public Bacteriabullet {
 protected:
  bool homeOrganMatch(const vt::GameObject& other) const override;
};
