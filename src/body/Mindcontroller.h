#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ResourceRegistry.h"

/// The brain's controller, on the scene object "organs/Brain"; its cells sit one level further
/// down (under an intermediate object) and are sorted by tag into five functions: 0 word,
/// 1 sport, 2 view, 3 mind, 4 feeling. The brain's health is the mean of the five functions'
/// fractions of living cells; below 0.3 the body fails. Each function posts its own symptoms
/// (never cleared); one dead brain cell is revived every 20 s, always.
class Mindcontroller : public vt::Component {
 public:
  /// Takes `SCENESTARTTIME` from the engine clock; needs a running engine.
  Mindcontroller();

  /// The brain cells of each function, in registration order. These lists and the counts exist
  /// from construction, so cells may register whatever the start order.
  std::array<std::vector<vt::Ref<vt::GameObject>>, 5> mindcelllists;
  /// Every brain cell in registration order; the brain's cell list for the rest of the battle
  /// (the organ registry hands out this very list).
  std::vector<vt::Ref<vt::GameObject>> flatmindcelllist;
  /// Living cells of each function.
  std::array<int, 5> mindtypecellalivecountslist{};
  /// Game time in seconds at which this component was created.
  double SCENESTARTTIME = 0.0;
  /// The brain's row in the symptom notice list.
  int organindex = 0;
  /// The result of the last health evaluation; 1 until the first.
  float showinghd = 1.0f;
  /// Seconds (scaled) towards the next regeneration.
  float regeneratecircle = 0.0f;
  /// The object carrying the `Noticecontroller`; none: no notices.
  vt::Ref<vt::GameObject> noticebox;
  /// The battle HUD object (its `Bodyhud` raises the defeat panel); none: no panel.
  vt::Ref<vt::GameObject> currentcanvas;
  /// The defeat panel template handed to the HUD (may be null).
  const vt::Template* diepanel = nullptr;

  /// One frame of the regeneration clock: every 20 s the first dead cell, by function and
  /// then list order, is revived.
  void update() override;
  /// "器官触发者大脑".
  static constexpr const char* kDiecause = "器官触发者大脑";

  /// Registers a brain cell: lists it in `flatmindcelllist` and under the function of its tag,
  /// and counts it alive. Called by the cell's status component when the cell starts; works
  /// before this component has started. Null is ignored; a cell without a brain tag is
  /// refused with an error line.
  void injectLivercells(vt::GameObject* obj);
  /// Adds 1 to the living count of function `typeindex` (0..4) for `existtype` "+", takes 1
  /// away for "-"; then, more than 2 s after `SCENESTARTTIME`, evaluates the brain
  /// (`handleHealthDegree`). Called on registration and by a brain cell's life change,
  /// synchronously.
  void calculateLungcellCounts(int typeindex, std::string_view existtype);
  /// Evaluates the brain and returns its health (0..1), also kept in `showinghd`. Called after
  /// life changes and by the organ registry's overall health.
  float handleHealthDegree();

  /// Fraction of living cells of function `typeindex`: its living count over the size of its
  /// list, the size taken as 1 for a function without cells.
  float functionFraction(int typeindex) const;

 protected:
  /// Runs inside every evaluation with the five function fractions and the health, before
  /// `showinghd` is stored: the notices of each function's band, then the defeat below 0.3.
  virtual void onBrainEvaluated(const std::array<float, 5>& fractions, float health);
};
