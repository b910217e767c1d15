#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayEyes.h"
#include "app/autoplay/AutoplayHands.h"
#include "app/autoplay/AutoplayMemory.h"
#include "app/autoplay/AutoplaySkill.h"
#include "app/autoplay/AutoplayTutorial.h"
#include "content/battle/BattleView.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Vec.h"

/// Plays the player's side of a battle through the same input a person uses: taps on the
/// lymph node and the panels' buttons, the multi-select button and a two-finger rectangle, taps
/// on the map, pans of the camera. It decides from what a player sees (AutoplayEyes) and is
/// deterministic for a given run. Its strategy is written down in docs/autoplay.md. An engine
/// service that runs after the frame's updates; it acts only in a battle scene.
class Autoplayer : public vt::EngineSystem {
 public:
  explicit Autoplayer(AutoplaySkill skill = AutoplaySkills::kProfiles[0])
      : vt::EngineSystem({vt::FramePhase::AfterUpdate, kRank}), skill_(skill) {
    hands_.setRest(skill.restFrames);
  }
  /// After the toast and the notice closer.
  static constexpr int kRank = vt::FrameRank::kToast + 200;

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
  void decide(AutoplayEyes& eyes);
  // Each returns true when it started a gesture.
  bool tapElement(AutoplayEyes& eyes, const std::string& path, const std::string& aim);
  bool raiseCells(AutoplayEyes& eyes);
  bool buyMedicine(AutoplayEyes& eyes);
  bool wantMedicine(AutoplayEyes& eyes);
  bool sendCarriersHome(AutoplayEyes& eyes);
  bool orderArmy(AutoplayEyes& eyes);
  bool panTowards(AutoplayEyes& eyes, vt::Vec2 world);
  // The target of the squad standing at `squad` on `side` (0 left, 1 right); `otherSquad` is
  // where the other one stands when the army fights as two.
  std::optional<vt::Vec2> chooseTarget(AutoplayEyes& eyes, vt::Vec2 squad,
                                       std::optional<vt::Vec2> otherSquad, int side);
  std::string nextKind(AutoplayEyes& eyes);
  // Notes the organs' health every few seconds; the organ losing cells fastest, if any.
  void watchOrgans(AutoplayEyes& eyes);
  std::optional<vt::Vec2> organUnderAttack() const;
  // What the player knows: the eyes' own reads, or (seeing only the screen) its memory's.
  std::vector<AutoplayEyes::Cell> knownCells(AutoplayEyes& eyes) const;
  std::optional<float> medicinePrice(AutoplayEyes& eyes, const std::string& id);
  // Whether the player is alarmed enough to take a medicine.
  bool alarmed() const;
  // Whether the patrol may walk to `point` of `side`'s patrol.
  bool mayPatrol(size_t side, size_t point) const;
  void noteSightings(const std::vector<AutoplayEyes::Pathogen>& seen);

  AutoplaySkill skill_;
  AutoplayMemory memory_;
  AutoplayHands hands_;
  AutoplayTutorial tutorial_;
  // Unscaled seconds of the last decisions of each kind.
  double now_ = 0.0;
  double lastOrder_ = -100.0;
  double lastRaise_ = -100.0;
  double lastMedicine_ = -100.0;
  double lastCarrier_ = -100.0;
  double lastFebrifuge_ = -1000.0;
  double lastMain_ = -1000.0;
  double lastBetaloc_ = -1000.0;
  double lastEpinephrine_ = -1000.0;
  // Where the camera stood before the last pan (a pan that moved nothing ends the panning).
  std::optional<vt::Vec2> lastPanCamera_;
  // Cells bought in the whole battle (the mix follows it).
  int purchases_ = 0;
  // The medicine being bought while the medicine panel is open ("" none).
  std::string medicine_;
  // Cells bought in the open panel.
  int bought_ = 0;
  int boughtDendritic_ = 0;
  // The kind of pathogen the battle is against (from what was announced).
  EnemyClass enemy_ = EnemyClass::Unknown;
  // The battle's read model, made once per battle.
  std::optional<BattleView> view_;
  // Where pathogens were last seen, and the patrol's next point.
  std::vector<vt::Vec2> lastSeen_;
  // Organ health a while ago and now (same order), and when it was last noted.
  std::vector<float> organsBefore_;
  std::vector<float> organsNow_;
  std::vector<vt::Vec2> organCentres_;
  double lastOrganLook_ = -100.0;
  // Each side's patrol leg and since when it is walked.
  std::array<size_t, 2> patrol_{0, 0};
  std::array<double, 2> patrolSince_{0.0, 0.0};
  double lastSeenAt_ = -100.0;
  // The squad ordered last (0 left, 1 right).
  int squad_ = 0;
  int misses_ = 0;
  // Patrol points (per side) near which a pathogen has been seen.
  std::array<std::array<bool, 7>, 2> sighted_{};
  // Medicines whose row could not be pressed, and when.
  std::map<std::string, double> unusable_;
};
