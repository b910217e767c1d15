#include "content/battle/BattleInterface.h"

#include <memory>

#include "frontend/stagenoticeevents.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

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
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    scaleTo(object, 0.6f + 0.4f * eased);
  };
  open.events.push_back({BattleInterface::kNoticeOpenSeconds, "handleStagepanelAnimationover", 0});
  controller->states.push_back({"open", open, 1.0f, ""});
  return controller;
}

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
  vt::GameObject& canvas = vt::Widgets::canvas("Canvas");
  canvas.setTag("Canvas");
  vt::GameObject& win = vt::Widgets::panel(canvas, "win", vt::Color::hex(0x1E0A14, 0.85f));
  vt::Widgets::rect(win).sizeDelta = {560.0f, 320.0f};
  vt::Animator& animator = win.addComponent<vt::Animator>(controllerAt(kVictoryAnimation));
  animator.unscaledTime = true;
  return canvas;
}

vt::GameObject& BattleInterface::buildStageNotice(vt::GameObject& canvas) {
  vt::GameObject& panel = vt::Widgets::panel(canvas, "stagenotice");
  vt::Widgets::rect(panel).sizeDelta = {640.0f, 560.0f};
  panel.addComponent<stagenoticeevents>();
  // The opening runs on real time: the panel must finish opening whatever the time scale.
  vt::Animator& animator = panel.addComponent<vt::Animator>(controllerAt(kNoticeAnimation));
  animator.unscaledTime = true;
  vt::Text& text = vt::Widgets::text(panel, "text", "", 32.0f);
  vt::Widgets::rect(text.gameObject()).stretch(44.0f, 130.0f, 44.0f, 44.0f);
  vt::Button& close =
      vt::Widgets::button(panel, "close", "\u00D7", vt::Color::hex(0x9C2742), 56.0f);
  vt::Widgets::rect(close.gameObject())
      .place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {150.0f, 84.0f});
  return panel;
}
