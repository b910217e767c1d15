#pragma once

#include "pathogens/Bacteriabullet.h"

/// The staphylococcus's projectile: its home organs are matched by a brain cell tag, or a name
/// containing "heart" or "intestinecell".
class Putao_bullets : public Bacteriabullet {
 protected:
  bool homeOrganMatch(const vt::GameObject& other) const override;
};
