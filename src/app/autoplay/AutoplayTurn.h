#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayEyes.h"
#include "app/autoplay/AutoplayHands.h"
#include "app/autoplay/AutoplayMemory.h"
#include "app/autoplay/AutoplaySkill.h"

/// One look of the autoplayer: what it sees, its hands, its skill and its memory, and the
/// unscaled time of the look. The pieces that decide take it by reference.
struct AutoplayTurn {
  AutoplayEyes& eyes;
  AutoplayHands& hands;
  const AutoplaySkill& skill;
  AutoplayMemory& memory;
  double now = 0.0;
  /// Presses planned that found nothing to press.
  int& misses;

  /// Taps the interface element at `path` when a press there reaches it; a miss otherwise.
  bool tapElement(const std::string& path, const std::string& aim) const;
  /// The player's cells as it knows them: all of them, or (seeing only the screen) those in
  /// view and the others where it last saw or sent them.
  std::vector<AutoplayEyes::Cell> cells() const;
  /// Whether `at` (screen pixels) is on the map area and a press there reaches the map.
  bool onOpenMap(vt::Vec2 at) const;
};
