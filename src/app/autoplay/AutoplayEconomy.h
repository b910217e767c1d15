#pragma once

#include <string>

#include "content/battle/BattleView.h"

struct AutoplayTurn;
class AutoplayCamera;

/// The autoplayer's economy: trips to the lymph node when protein has piled up, and the mix of
/// immune cells it buys there.
class AutoplayEconomy {
 public:
  /// Taps the lymph node (or pans towards it) when protein makes a trip worth it.
  bool visitNode(const AutoplayTurn& turn, AutoplayCamera& camera);
  /// With the immune cell panel open: buys the next cell of the mix. False when the trip is
  /// done (enough bought, or protein gone) and the panel can be closed.
  bool raise(const AutoplayTurn& turn, EnemyClass enemy);

 private:
  // The panel name of the next cell to buy.
  std::string nextKind(const AutoplayTurn& turn, EnemyClass enemy) const;

  double lastTrip_ = -100.0;
  // Cells bought in the whole battle (the mix follows it), and in the open panel.
  int purchases_ = 0;
  int bought_ = 0;
  int boughtDendritic_ = 0;
};
