#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/battle/BattleView.h"

struct AutoplayTurn;
class AutoplayOrgans;

/// The autoplayer's medicines: which one the battle calls for now, and its purchase and use
/// through the medicine panel.
class AutoplayMedicine {
 public:
  /// Opens the medicine panel for the most urgent medicine money allows; false when none is
  /// wanted now.
  bool want(const AutoplayTurn& turn, EnemyClass enemy, const AutoplayOrgans& organs);
  /// With the panel open: the next press of the purchase (buy, mark, use). False when there is
  /// nothing (more) to do and the panel can be closed.
  bool buy(const AutoplayTurn& turn);

 private:
  // The medicine wanted most now, "" for none.
  std::string choose(const AutoplayTurn& turn, EnemyClass enemy, const AutoplayOrgans& organs);
  bool affordable(const AutoplayTurn& turn, const std::string& id) const;
  std::optional<float> price(const AutoplayTurn& turn, const std::string& id) const;
  void used(const AutoplayTurn& turn);

  // Unscaled seconds of the last panel opened and of the last dose of each kind used.
  double lastLook_ = -100.0;
  double lastFebrifuge_ = -1000.0;
  double lastMain_ = -1000.0;
  double lastBetaloc_ = -1000.0;
  double lastEpinephrine_ = -1000.0;
  // The medicine being bought while the panel is open ("" none).
  std::string medicine_;
  // Medicines whose row could not be pressed, and when.
  std::map<std::string, double> unusable_;
};
