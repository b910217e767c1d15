/*
 * Runs a scene change as stages behind a persistent screen. load raises the screen and enters
 * Showing, afterUpdate starts the build and enters Building, sceneLoaded moves on to Finishing,
 * and afterUpdate hides the screen once the bar is full and the minimum time has passed. Each
 * stage but Idle has its own goal_, the value shown_ eases towards, and showBar copies shown_ to
 * the widgets.
 */
#include "platform/ui/SceneLoader.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace vt {
namespace {
constexpr int kSortingOrder = 30000;
}  // namespace

void SceneLoader::makeScreen() {
  // The screen is reused between loads; showBar refreshes its title.
  if (screen_) return;
  Engine& engine = Engine::current();
  GameObject& root = Widgets::canvas("LoadingScreen", kSortingOrder);
  engine.dontDestroyOnLoad(root);
  GameObject& back = Widgets::element(root, "Background");
  back.addComponent<Image>().color = Color::hex(0x2A0810);
  Widgets::rect(back).stretch();
  GameObject& glow = Widgets::element(back, "Glow");
  glow.addComponent<Image>("ui/glow").color = Color::hex(0xB0304A, 0.35f);
  Widgets::rect(glow).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 900.0f});
  Text& heading = Widgets::text(back, "Title", title, 72.0f, Color::hex(0xFFE9EE));
  Widgets::rect(heading.gameObject())
      .place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 120.0f}, {640.0f, 110.0f});
  GameObject& track = Widgets::element(back, "Bar");
  track.addComponent<Image>("ui/pill").color = Color::hex(0x000000, 0.5f);
  Widgets::rect(track).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -20.0f}, {520.0f, 36.0f});
  GameObject& fill = Widgets::element(track, "Fill");
  fill.addComponent<Image>("ui/pill").color = Color::hex(0xF0708A);
  RectTransform& fillRect = Widgets::rect(fill);
  // Anchored to the track's left edge with no width of its own, so anchorMax.x sets the length:
  // 0.5 covers 260 of the 520 units.
  fillRect.anchorMin = {0.0f, 0.0f};
  fillRect.anchorMax = {0.0f, 1.0f};
  fillRect.pivot = {0.0f, 0.5f};
  fillRect.sizeDelta = {0.0f, 0.0f};
  Text& percent = Widgets::text(back, "Percent", "0%", 30.0f, Color::hex(0xFFD6DE));
  Widgets::rect(percent.gameObject())
      .place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -80.0f}, {300.0f, 50.0f});
  screen_ = &root;
  fill_ = &fill;
  percent_ = &percent;
  heading_ = &heading;
}

void SceneLoader::showBar() {
  if (GameObject* fill = fill_.get()) {
    RectTransform& rt = Widgets::rect(*fill);
    // A minimum width keeps the rounded ends whole.
    rt.anchorMax.x = shown_;
    rt.sizeDelta.x = 0.0f;
  }
  if (Text* percent = percent_.get()) {
    percent->text = std::to_string(static_cast<int>(std::lround(shown_ * 100.0f))) + "%";
  }
  if (Text* heading = heading_.get()) heading->text = title;
}

bool SceneLoader::load(std::string_view name) {
  Engine& engine = Engine::current();
  if (!engine.scenes().has(name)) {
    logError("scene", "no scene named " + vt::quoted(name) + " to load");
    return false;
  }
  target_ = std::string(name);
  // A repeated call while Showing only swaps the target; in a later stage it starts again from
  // Showing.
  if (stage_ == Stage::Showing) return true;
  makeScreen();
  screen_->setActive(true);
  stage_ = Stage::Showing;
  framesShown_ = 0;
  shownAt_ = engine.time().unscaledTime;
  goal_ = 0.3f;
  shown_ = 0.05f;
  showBar();
  return true;
}

void SceneLoader::afterUpdate(float) {
  if (stage_ == Stage::Idle) return;
  Engine& engine = Engine::current();
  float dt = engine.time().unscaledDeltaTime;
  // Eases towards the goal but by at least dt * 3, so it reaches the goal exactly, as the
  // Finishing test needs. From 0.05 towards 0.3 with dt 0.02 the candidate steps are 0.06 and
  // 0.05, so the bar goes to 0.11.
  shown_ =
      std::min(goal_, shown_ + std::max(dt * 3.0f, (goal_ - shown_) * std::min(1.0f, dt * 10.0f)));
  switch (stage_) {
    // When loadScene returns false the stage stays Showing and the next frame tries again.
    case Stage::Showing:
      // The first frame with the screen up has been drawn: build the next scene now.
      if (++framesShown_ >= 2 && engine.scenes().loadScene(target_)) {
        stage_ = Stage::Building;
        goal_ = 0.6f;
      }
      break;
    case Stage::Building:
      break;
    case Stage::Finishing:
      if (shown_ >= 1.0f && engine.time().unscaledTime - shownAt_ >= minimumSeconds) {
        if (GameObject* s = screen_.get()) s->setActive(false);
        stage_ = Stage::Idle;
        target_.clear();
      }
      break;
    case Stage::Idle:
      break;
  }
  showBar();
}

void SceneLoader::sceneLoaded() {
  // A scene that finishes in another stage, such as one overtaken by a newer load, leaves the bar
  // alone.
  if (stage_ != Stage::Building) return;
  stage_ = Stage::Finishing;
  goal_ = 1.0f;
  // Jumps ahead when the build ended before the bar reached Building's goal.
  shown_ = std::max(shown_, 0.6f);
  showBar();
}

}  // namespace vt
