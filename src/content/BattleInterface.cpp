/*
 * Builds the battle's canvas and stage notice and the scale animations they play. `registerWith`
 * stores the animator controllers in the engine's resources and the build functions fetch them by
 * the same keys, so it must run first. The controllers are shared and constant, while each built
 * object gets its own `Animator`.
 */
#include "content/BattleInterface.h"

#include <memory>

#include "frontend/stagenoticeevents.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace {
using ControllerPtr = std::shared_ptr<const vt::AnimatorController>;

void scaleTo(vt::GameObject& object, float scale) {
  object.transform().setLocalScale({scale, scale, 1.0f});
}

ControllerPtr noticeController() {
  auto controller = std::make_shared<vt::AnimatorController>();
  vt::AnimationClip open;
  open.name = "stagenotice_open";
  open.duration = BattleInterface::kNoticeOpenSeconds;
  // Grows from 60 % to full size, easing out.
  open.pose = [](vt::GameObject& object, float t) {
    // Fast at first, then slower: t = 0.5 already gives 0.75 eased and a scale of 0.9.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    scaleTo(object, 0.6f + 0.4f * eased);
  };
  // Placed at the clip's full length, so the handler is called by name once the panel has reached
  // full size.
  open.events.push_back({BattleInterface::kNoticeOpenSeconds, "handleStagepanelAnimationover", 0});
  controller->states.push_back({"open", open, 1.0f, ""});
  return controller;
}

// Rests in "idle", which has no pose and so leaves the scale alone, until `showfly` is set; "fly"
// then grows from 0.3 to full size. No transition leads back.
ControllerPtr victoryController() {
  auto controller = std::make_shared<vt::AnimatorController>();
  controller->parameters.push_back({"showfly", vt::AnimatorController::ParameterType::Bool, 0});
  vt::AnimationClip idle;
  idle.name = "victory_idle";
  idle.duration = 0.0f;
  vt::AnimationClip fly;
  fly.name = "victory_fly";
  fly.duration = 0.8f;
  fly.pose = [](vt::GameObject& object, float t) { scaleTo(object, 0.3f + 0.7f * t); };
  controller->states.push_back({"idle", idle, 1.0f, ""});
  controller->states.push_back({"fly", fly, 1.0f, ""});
  vt::AnimatorController::Transition show;
  show.from = "idle";
  show.to = "fly";
  show.conditions.push_back({"showfly", vt::AnimatorController::Condition::Mode::If, 0});
  controller->transitions.push_back(show);
  return controller;
}

// Null when nothing is registered under `path`; otherwise a copy of the pointer, sharing the one
// controller.
ControllerPtr controllerAt(const char* path) {
  const ControllerPtr* found = vt::Engine::current().resources().find<ControllerPtr>(path);
  return found ? *found : nullptr;
}
}  // namespace

void BattleInterface::registerWith(vt::Engine& engine) {
  engine.resources().add<ControllerPtr>(kNoticeAnimation, noticeController());
  engine.resources().add<ControllerPtr>(kVictoryAnimation, victoryController());
}

vt::GameObject& BattleInterface::buildCanvas() {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject& canvas = engine.createObject("Canvas");
  canvas.setTag("Canvas");
  vt::GameObject& win = engine.createObject("win", &canvas);
  vt::Animator& animator = win.addComponent<vt::Animator>(controllerAt(kVictoryAnimation));
  // Real time here too, so the fly-in still plays when the time scale is 0.
  animator.unscaledTime = true;
  return canvas;
}

vt::GameObject& BattleInterface::buildStageNotice(vt::GameObject& canvas) {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject& panel = engine.createObject("stagenotice", &canvas);
  panel.addComponent<stagenoticeevents>();
  // The opening runs on real time: the panel must finish opening whatever the time scale.
  vt::Animator& animator = panel.addComponent<vt::Animator>(controllerAt(kNoticeAnimation));
  animator.unscaledTime = true;
  engine.createObject("text", &panel);
  engine.createObject("close", &panel);
  return panel;
}
