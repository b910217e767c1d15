#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pathogens/Battlesetup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {
class Text;
}

/// The campaign stage set-up on the antigen container of "Stage1".."Stage9": from
/// `sceneindex` (the stage's antigen type id) it derives the command period and the organ
/// cells killed 1.6 s into the battle, and it owns the stage's notice panel.
class StageConfiguation : public Battlesetup {
 public:
  using CellList = std::vector<vt::Ref<vt::GameObject>>;

  /// The stage's antigen type id, set in the scene.
  std::string sceneindex;
  /// Period of the commander's command cycle, in seconds.
  float looptime = 0.5f;
  /// The stage's own list of organ cells to kill in advance; most stages kill from a list they
  /// share with the commander or the organ registry instead (`currentkilllist`).
  CellList killlist;
  /// The stage notice panel.
  vt::Ref<vt::GameObject> stagenotice_panel;
  /// The notice text widget on that panel.
  vt::Ref<vt::Text> text;
  /// Antigen type id → translation key of its stage notice.
  const std::vector<std::pair<std::string, std::string>> scidx2lgvg{
      {"b_lianqiu", "stage2notice"}, {"b_youmen", "stage3notice"}, {"b_putao", "stage4notice"},
      {"b_shuyi", "stage5notice"},   {"v_yigan", "stage6notice"},  {"v_kuangquan", "stage7notice"},
      {"v_liugan", "stage8notice"},  {"v_kesa", "stage9notice"},   {"o_cancer", "stage10notice"}};

  /// Shows the stage's notice, translated, in `text`.
  void start() override;
  /// Called by the commander at its start, before it creates the root pathogen.
  void init() override { analysSceneIndex(); }
  float getLoopTime() const override { return looptime; }
  /// The antigen type index of `sceneindex`.
  float battleAntigenIndex() const override;
  /// Sets `looptime` and the kill list by `sceneindex`, then schedules the pre-kill in 1.6 s.
  void analysSceneIndex();
  /// Kills the first 20 % of the kill list (all of the stage's own list for "v_liugan") with
  /// the cause "bybullet".
  void initKillOrganCellOption();
  /// The notice panel's close button: the interface click, then the game resumes (time scale
  /// 1) and the panel hides.
  void handleClickOfClose();

  /// The list the pre-kill takes its cells from: a shared list, or `killlist`.
  const CellList& currentkilllist() const;
  /// The translation key of this stage's notice, or "".
  std::string noticekey() const;

 private:
  std::function<const CellList*()> sharedkilllist_;
};
