#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The brain's controller on "organs/Brain": its cells by function (word, sport, view, mind,
/// feeling) and the living count of each function.
class Mindcontroller : public vt::Component {
 public:
  /// Brain cells per function, in registration order. Exist from construction so that cells
  /// may register whatever the start order.
  std::array<std::vector<vt::Ref<vt::GameObject>>, 5> mindcelllists;
  /// Every brain cell, in registration order.
  std::vector<vt::Ref<vt::GameObject>> flatmindcelllist;
  /// Living cells of each function.
  std::array<int, 5> mindtypecellalivecountslist{};
  /// Game time at which the component was created, in seconds.
  float SCENESTARTTIME = 0.0f;

  /// Takes the creation time.
  void awake() override;
  /// Registers a starting brain cell: flat list, its function's list, counted alive.
  void injectLivercells(vt::GameObject* obj);
  /// Adds ("+") or removes ("-") one living cell of function `typeindex`.
  void calculateLungcellCounts(int typeindex, const std::string& existtype);
};
