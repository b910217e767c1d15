#pragma once

#include "immune/Bbullet.h"

/// The T cell's projectile: homes like the antibody at 0.6 × the speed rate; kills a pathogen
/// through the commander and an infected organ cell with cause "bycell".
class tcellblt : public Bbullet {
 public:
  tcellblt() : Bbullet(0.6f) {}

 protected:
  void killTarget(vt::GameObject& target) override;
  bool clearsMark(const vt::GameObject& target) const override;
};
