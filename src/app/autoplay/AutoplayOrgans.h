#pragma once

#include <optional>
#include <vector>

#include "platform/core/Vec.h"

struct AutoplayTurn;

/// The autoplayer's watch on the organs: their health noted every few seconds, and the organ
/// losing cells that needs defending.
class AutoplayOrgans {
 public:
  /// Notes the organs' health when the last note is old enough.
  void watch(const AutoplayTurn& turn);
  /// Of the organs that lost cells since the note before, the one with the least left.
  std::optional<vt::Vec2> underAttack() const;

 private:
  // Organ health at the note before and at the last one (same order), and their places.
  std::vector<float> before_;
  std::vector<float> now_;
  std::vector<vt::Vec2> centres_;
  double lastLook_ = -100.0;
};
