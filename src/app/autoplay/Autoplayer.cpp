#include "app/autoplay/Autoplayer.h"

#include "app/autoplay/AutoplayEyes.h"
#include "app/autoplay/AutoplayTurn.h"
#include "platform/core/Engine.h"

namespace {
// Frames in a minute, for the skill's gestures a minute, and the most gestures one decision
// makes (an army order: the multi-select button, the rectangle, the tap).
constexpr int kMinuteFrames = 3600;
constexpr int kGesturesPerDecision = 3;

constexpr const char* kResume = "Canvas/settingpanel/resume";
constexpr const char* kImmuneClose = "Canvas/Panel/immunecellpanel/close";
constexpr const char* kMedicineClose = "Canvas/Panel/mdcpanel/close";
}  // namespace

void Autoplayer::sceneLoaded() {
  view_.reset();
  memory_ = AutoplayMemory();
  tutorial_ = AutoplayTutorial();
  organs_ = AutoplayOrgans();
  medicine_ = AutoplayMedicine();
  economy_ = AutoplayEconomy();
  targets_ = AutoplayTargets();
  army_ = AutoplayArmy();
  camera_ = AutoplayCamera();
  enemy_ = EnemyClass::Unknown;
}

void Autoplayer::afterUpdate(float /*deltaTime*/) {
  vt::Engine& engine = vt::Engine::current();
  // The battle's read model is made once the scene is a battle, and kept for it.
  if (!view_ || !view_->battle()) view_.emplace(engine);
  AutoplayEyes eyes(engine, *view_, skill_.screenOnly);
  // The battle is over: the hands leave the screen, with whatever they were about to do.
  if (eyes.inBattle() && eyes.battleOver()) {
    hands_.letGo(engine);
    return;
  }
  if (hands_.busy()) {
    hands_.act(engine);
    return;
  }
  int frame = engine.time().frameCount;
  if (frame % skill_.lookFrames != 0) return;
  if (!eyes.inBattle()) return;
  // A player at a person's pace keeps within its gestures a minute.
  if (skill_.gesturesPerMinute > 0 &&
      hands_.gesturesSince(frame - kMinuteFrames + 1) + kGesturesPerDecision >
          skill_.gesturesPerMinute) {
    return;
  }
  AutoplayTurn turn{eyes, hands_, skill_, memory_, engine.time().unscaledTime, misses_};
  decide(turn);
  if (hands_.busy()) hands_.act(engine);
}

bool Autoplayer::handlePanels(const AutoplayTurn& turn) {
  AutoplayEyes& eyes = turn.eyes;
  if (std::optional<std::string> cancel = eyes.offerCancel()) {
    turn.tapElement(*cancel, "offer cancel");
    return true;
  }
  if (eyes.noticeOpen()) {
    if (std::optional<std::string> close = eyes.noticeClose()) turn.tapElement(*close, "notice");
    return true;
  }
  // A player reading the screen waits for the opening notice before pressing anything.
  if (skill_.screenOnly && eyes.noticeUp()) return true;
  if (skill_.screenOnly) memory_.look(eyes, turn.now);
  // The pause panel (the window lost focus, say): resume, as a player coming back would.
  if (eyes.pausePanelOpen()) {
    turn.tapElement(kResume, "resume");
    return true;
  }
  // Paused by something else (a video): nothing to do until it ends.
  if (vt::Engine::current().time().timeScale == 0.0f) return true;
  // The tutorial leads until its last order is given.
  if (eyes.view().tutorial()) {
    tutorial_.act(eyes, turn.hands, turn.now);
    return true;
  }
  if (eyes.medicinePanelOpen()) {
    if (!medicine_.buy(turn)) turn.tapElement(kMedicineClose, "medicine close");
    return true;
  }
  if (eyes.immunePanelOpen()) {
    if (!economy_.raise(turn, enemy_)) turn.tapElement(kImmuneClose, "immune close");
    return true;
  }
  return false;
}

void Autoplayer::decide(const AutoplayTurn& turn) {
  if (handlePanels(turn)) return;
  // The stage's notice (or the skirmish's choice) said what the enemy is.
  if (enemy_ == EnemyClass::Unknown) {
    enemy_ = BattleView::enemyClassOf(turn.eyes.announcedEnemy());
  }
  if (camera_.zoomOut(turn)) return;
  organs_.watch(turn);
  if (medicine_.want(turn, enemy_, organs_)) return;
  if (army_.sendCarriersHome(turn)) return;
  if (economy_.visitNode(turn, camera_)) return;
  army_.order(turn, targets_, organs_, camera_);
}
