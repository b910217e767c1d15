#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "immune/StackListItem.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The production queue of one lymph node, beside its `lymphbig`: plus queues a cell, minus
/// takes the oldest waiting cell of a kind out, and a chain of steps raises one cell every
/// 0.5 s, oldest first across all kinds. It also announces newly learnt markers to the panel.
class Cellfactory : public vt::Component {
 public:
  /// Seconds between two productions.
  static constexpr float buildingtime = 0.5f;

  /// A production step is scheduled.
  bool ingenerating = false;
  /// The battle UI root (carries the HUD).
  vt::Ref<vt::GameObject> canvas;
  /// Per kind, the waiting items, newest first.
  std::array<std::vector<StackListItem>, 5> stacklist;
  /// Kind index → panel name.
  const std::map<int32_t, std::string> celldiction{
      {0, "Macrophages"}, {1, "Naturalkiller"}, {2, "Dendritic"}, {3, "Bcell"}, {4, "Tcell"}};
  /// All waiting items of all kinds, newest first.
  std::vector<StackListItem> buildinglist;
  /// Markers already announced to the panel, in order of arrival.
  std::vector<std::string> mhctype;

  Cellfactory();

  void start() override { InitStackList(); }
  /// Empties the five kind lists and the shared list.
  void InitStackList();
  /// Queues one cell of kind `index`; the other two arguments have no effect.
  void Add(int32_t index, float generatetime, int32_t maxcounts);
  /// Takes the oldest waiting item of kind `index` out.
  void Decrease(int32_t index);
  /// Starts the production chain unless it runs.
  void startGenerating();
  /// One production step (a delayed call of that name).
  void generateLess();
  /// Shows kind `index`'s waiting count on its panel entry.
  void refreshBuildingCounts(int32_t index);
  /// Waiting items of kind `index`.
  int32_t getInbuildingCellCounts(int32_t index) const;
  /// Announces marker `mhc` to the panel once per lymph node.
  void tcellBcellStackList(const std::string& mhc);

 private:
  std::mt19937_64 guids_;
};
