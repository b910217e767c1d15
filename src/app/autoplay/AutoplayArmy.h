#pragma once

#include <optional>
#include <vector>

#include "app/autoplay/AutoplayEyes.h"
#include "platform/core/Vec.h"
#include "platform/ui/Rect.h"

struct AutoplayTurn;
class AutoplayCamera;
class AutoplayOrgans;
class AutoplayTargets;

/// The autoplayer's army: orders to the army (or to one of its two squads) through the
/// multi-select button, a two-finger rectangle and a tap on the target, and the dendritic cells
/// that carry a marker sent home to the lymph node.
class AutoplayArmy {
 public:
  /// Taps a marker carrier in view, then the lymph node. False when none is to be sent.
  bool sendCarriersHome(const AutoplayTurn& turn);
  /// Gives the next order when its pause is over (or pans the army or its target into view).
  /// False when no gesture was started.
  bool order(const AutoplayTurn& turn, AutoplayTargets& targets, const AutoplayOrgans& organs,
             AutoplayCamera& camera);

 private:
  // The cells ordered now: where they stand, the other squad's place (when the army fights as
  // two), the screen part the rectangle spans, and the cells themselves.
  struct Squad {
    int side = 0;
    vt::Vec2 centre;
    std::optional<vt::Vec2> other;
    vt::Rect within;
    std::vector<int> members;
  };
  std::optional<Squad> nextSquad(const AutoplayTurn& turn,
                                 const std::vector<AutoplayEyes::Cell>& cells,
                                 std::vector<float> columns);
  // A tap point near `target` that selects no cell and opens no panel.
  std::optional<vt::Vec2> tapPoint(const AutoplayTurn& turn, vt::Vec2 target,
                                   const std::vector<AutoplayEyes::Cell>& cells) const;
  // The multi-select button, the rectangle over `squad`, the tap at `at`.
  bool give(const AutoplayTurn& turn, const Squad& squad, vt::Vec2 target, vt::Vec2 at);

  double lastOrder_ = -100.0;
  double lastCarrier_ = -100.0;
  // The squad ordered last (0 left, 1 right).
  int squad_ = 0;
};
