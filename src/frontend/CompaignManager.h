#pragma once

#include <string>
#include <vector>

#include "frontend/LevelitemInfo.h"
#include "platform/core/Component.h"
#include "platform/core/ResourceRegistry.h"

/// The campaign's stage list "Campaign": ten entries, open up to the stored "stage".
class CompaignManager : public vt::Component {
 public:
  /// Number of campaign stages.
  static constexpr int kStages = 10;
  /// The highest unlocked stage index (stored "stage" read into 0..9, default 0).
  int currentstage = 0;
  /// One record per stage, in order.
  std::vector<LevelitemInfo> infolist;
  /// Template of a stage entry (carries `LevelitemController`).
  const vt::Template* itemprefab = nullptr;
  /// The scrolling list's content that holds the entries.
  vt::Ref<vt::GameObject> scrollContent;
  /// The lock picture object.
  vt::Ref<vt::GameObject> thelock;

  /// Resets the battle state, reads the stored stage and builds the entries.
  void start() override;
  /// Fills `infolist` with the ten stages.
  void initStage();
  /// Makes one entry per record under `scrollContent`, locked past `currentstage`.
  void renderLevelItem();
  /// A click, then back to the main menu.
  void handleBackClick();
  /// The text of stage `index`: "Stage 1: Tutorial" in the current language.
  static std::string levelText(int index);
};
