#pragma once

#include "pathogens/Bacteriabullet.h"

/// The plague bacillus's projectile: its home organs are matched by name contains "lung".
class shuyi_bullet : public Bacteriabullet {
 protected:
  bool homeOrganMatch(const vt::GameObject& other) const override;
};
