#pragma once

#include "pathogens/Bacteriabullet.h"

/// The streptococcus's projectile: its home organs are matched by name contains "lung", "heart" or
/// "kidneycell".
class lianqiu_bullet : public Bacteriabullet {
 protected:
  bool homeOrganMatch(const vt::GameObject& other) const override;
};
