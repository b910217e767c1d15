#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayArmy.h"
#include "app/autoplay/AutoplayCamera.h"
#include "app/autoplay/AutoplayEconomy.h"
#include "app/autoplay/AutoplayHands.h"
#include "app/autoplay/AutoplayMedicine.h"
#include "app/autoplay/AutoplayMemory.h"
#include "app/autoplay/AutoplayOrgans.h"
#include "app/autoplay/AutoplaySkill.h"
#include "app/autoplay/AutoplayTargets.h"
#include "app/autoplay/AutoplayTutorial.h"
#include "content/battle/BattleView.h"
#include "platform/core/EngineSystem.h"

struct AutoplayTurn;

/// Plays the player's side of a battle through the same input a person uses: taps on the
/// lymph node and the panels' buttons, the multi-select button and a two-finger rectangle, taps
/// on the map, pans of the camera. It decides from what a player sees (AutoplayEyes, reading
/// the battle through its BattleView) at the pace and with the habits of its skill, and is
/// deterministic for a given run. Each job is a piece of its own: the organs' watch, the
/// medicines, the economy, the targets, the army, the camera and the tutorial. Its strategy is
/// written down in docs/autoplay.md. An engine service that runs after the frame's updates; it
/// acts only in a battle scene.
class Autoplayer : public vt::EngineSystem {
 public:
  explicit Autoplayer(AutoplaySkill skill = AutoplaySkills::kProfiles[0])
      : vt::EngineSystem({vt::FramePhase::AfterUpdate, kRank}), skill_(skill) {
    hands_.setRest(skill.restFrames);
  }
  /// After the toast, the notice closer and the battle's timeline (which samples the frame
  /// before the autoplayer's input of the next one).
  static constexpr int kRank = vt::FrameRank::kToast + 300;

  void afterUpdate(float deltaTime) override;
  void sceneLoaded() override;

  const AutoplaySkill& skill() const { return skill_; }
  /// Every gesture made so far.
  const std::vector<AutoplayHands::Gesture>& gestures() const { return hands_.gestures(); }
  /// Every press and touch made so far.
  const std::vector<AutoplayHands::Press>& presses() const { return hands_.presses(); }
  /// Presses that were planned but found nothing to press (should stay 0).
  int misses() const { return misses_; }

 private:
  void decide(const AutoplayTurn& turn);
  // Presses on whatever panel is up; true when the look went to one.
  bool handlePanels(const AutoplayTurn& turn);

  AutoplaySkill skill_;
  AutoplayHands hands_;
  // The battle's read model, made once per battle.
  std::optional<BattleView> view_;
  AutoplayMemory memory_;
  AutoplayTutorial tutorial_;
  AutoplayOrgans organs_;
  AutoplayMedicine medicine_;
  AutoplayEconomy economy_;
  AutoplayTargets targets_;
  AutoplayArmy army_;
  AutoplayCamera camera_;
  // The kind of pathogen the battle is against (from what was announced).
  EnemyClass enemy_ = EnemyClass::Unknown;
  int misses_ = 0;
};
