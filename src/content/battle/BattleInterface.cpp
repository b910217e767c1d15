#include "content/battle/BattleInterface.h"

#include <memory>

#include "content/battle/BattleSprites.h"
#include "core/Identifiers.h"
#include "core/Language.h"
#include "frontend/stagenoticeevents.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {
using ControllerPtr = std::shared_ptr<const vt::AnimatorController>;

void scaleTo(vt::GameObject& object, float scale) {
  object.transform().setLocalScale({scale, scale, 1.0f});
}

// A controller with a single state that plays the opening. The event is placed at the clip's full
// duration, so it is due when the panel reaches full size; its string names the handler and must
// match it exactly.
ControllerPtr noticeController() {
  auto controller = std::make_shared<vt::AnimatorController>();
  vt::AnimationClip open;
  open.name = "stagenotice_open";
  open.duration = BattleInterface::kNoticeOpenSeconds;
  // Grows from 60 % to full size, easing out.
  open.pose = [](vt::GameObject& object, float t) {
    // Quadratic ease-out: halfway through, `eased` is 1 - 0.5 * 0.5 = 0.75 and the scale 0.6 + 0.4
    // * 0.75 = 0.9, so most of the growth comes early.
    float eased = 1.0f - (1.0f - t) * (1.0f - t);
    scaleTo(object, 0.6f + 0.4f * eased);
  };
  open.events.push_back({BattleInterface::kNoticeOpenSeconds, "handleStagepanelAnimationover", 0});
  controller->states.push_back({"open", open, 1.0f, ""});
  return controller;
}

// Two states joined by one transition: setting the bool "showfly" leads from idle to fly, and no
// transition leads back. The idle clip has no pose, so it leaves the panel's scale alone.
ControllerPtr victoryController() {
  auto controller = std::make_shared<vt::AnimatorController>();
  controller->parameters.push_back({"showfly", vt::AnimatorController::ParameterType::Bool, 0});
  vt::AnimationClip idle;
  idle.name = "victory_idle";
  idle.duration = 0.0f;
  vt::AnimationClip fly;
  fly.name = "victory_fly";
  fly.duration = 0.8f;
  // Grows linearly from 30 % to full size, passing 65 % at the halfway point.
  fly.pose = [](vt::GameObject& object, float t) { scaleTo(object, 0.3f + 0.7f * t); };
  controller->states.push_back({"idle", idle, 1.0f, ""});
  controller->states.push_back({"fly", fly, 1.0f, ""});
  vt::AnimatorController::Transition show;
  show.from = "idle";
  show.to = "fly";
  // The name must be the one declared in `parameters` above, since the two are linked only by this
  // string.
  show.conditions.push_back({"showfly", vt::AnimatorController::Condition::Mode::If, 0});
  controller->transitions.push_back(show);
  return controller;
}

// Looks in the current engine's resources, so that must be the engine registerWith was given. An
// unknown path gives null. The returned pointer shares ownership, so panels built from the same
// path use one controller.
ControllerPtr controllerAt(const char* path) {
  const ControllerPtr* found = vt::Engine::current().resources().find<ControllerPtr>(path);
  return found ? *found : nullptr;
}
}  // namespace

void BattleInterface::registerWith(vt::Engine& engine) {
  // The notice's round plate: a soft disc with a pale rim, white-based to be tinted.
  engine.service<vt::SpriteAtlas>().paint(kNoticePlate, 200, 200, 128.0f, [](vt::Painter& p) {
    // A radius of 96 in a 200-unit square leaves 4 units clear on each side, so the rim is not cut
    // off at the picture's edge.
    p.fillCircle({100.0f, 100.0f}, 96.0f, vt::Color::white());
    p.ring({100.0f, 100.0f}, 94.0f, 5.0f, vt::Color::hex(0xFFB8C8));
  });
  engine.resources().add<ControllerPtr>(kNoticeAnimation, noticeController());
  engine.resources().add<ControllerPtr>(kVictoryAnimation, victoryController());
}

vt::GameObject& BattleInterface::buildCanvas() {
  vt::GameObject& canvas = vt::Widgets::canvas("Canvas");
  canvas.setTag("Canvas");
  vt::GameObject& win = vt::Widgets::panel(canvas, "win", vt::Color::hex(0x1E0A14, 0.85f));
  // Room for the star, the victory line and two buttons under it.
  vt::Widgets::rect(win).sizeDelta = {600.0f, 560.0f};
  vt::Animator& animator = win.addComponent<vt::Animator>(controllerAt(kVictoryAnimation));
  animator.unscaledTime = true;
  return canvas;
}

vt::GameObject& BattleInterface::buildStageNotice(vt::GameObject& canvas, std::string_view titlekey,
                                                  std::string_view antigen,
                                                  std::string_view advicekey) {
  vt::GameObject& panel =
      vt::Widgets::panel(canvas, "stagenotice", vt::Color::hex(0x1A0812, 0.97f));
  vt::Widgets::rect(panel).sizeDelta = {640.0f, advicekey.empty() ? 700.0f : 940.0f};
  panel.addComponent<stagenoticeevents>();
  // The opening runs on real time: the panel must finish opening whatever the time scale.
  vt::Animator& animator = panel.addComponent<vt::Animator>(controllerAt(kNoticeAnimation));
  animator.unscaledTime = true;

  // A coloured band across the top holds the title.
  vt::GameObject& band = vt::Widgets::panel(panel, "band", vt::Color::hex(0x9C2742, 0.85f));
  vt::Widgets::rect(band).stretchTop(0.0f, 96.0f);
  std::string title = titlekey.empty() ? std::string() : Language::getTextTranslate(titlekey);
  vt::Text& heading = vt::Widgets::text(band, "title", title, 40.0f);
  vt::Widgets::rect(heading.gameObject()).stretch(28.0f, 8.0f, 28.0f, 8.0f);
  heading.wrap = false;

  // The stage's pathogen on a round plate, large enough to learn its shape.
  vt::GameObject& plate = vt::Widgets::element(panel, "plate");
  plate.addComponent<vt::Image>(kNoticePlate).color = vt::Color::hex(0x2A0610, 0.9f);
  vt::Widgets::rect(plate).place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -118.0f}, {200.0f, 200.0f});
  if (!antigen.empty()) {
    vt::GameObject& picture = vt::Widgets::element(plate, "picture");
    vt::Image& image =
        picture.addComponent<vt::Image>(BattleSprites::variationPath(antigen, Identifiers::common));
    image.preserveAspect = true;
    vt::Widgets::rect(picture).stretch(22.0f, 22.0f, 22.0f, 22.0f);
  }

  // The longest notices run to five lines.
  vt::Text& text = vt::Widgets::text(panel, "text", "", 32.0f);
  text.alignment = vt::Text::Align::Top;
  vt::Widgets::rect(text.gameObject()).stretch(44.0f, advicekey.empty() ? 140.0f : 370.0f, 44.0f, 340.0f);
  // What to do first, in the hint's gold, between the text and the close button.
  if (!advicekey.empty()) {
    vt::Text& advice =
        vt::Widgets::text(panel, "advice", Language::getTextTranslate(advicekey), 28.0f);
    advice.alignment = vt::Text::Align::Top;
    advice.color = vt::Color::hex(0xF2C14E);
    vt::Widgets::rect(advice.gameObject()).stretch(44.0f, 140.0f, 44.0f, 590.0f);
  }
  vt::Button& close =
      vt::Widgets::button(panel, "close", "\u00D7", vt::Color::hex(0x9C2742), 56.0f);
  vt::Widgets::rect(close.gameObject())
      .place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {150.0f, 84.0f});
  return panel;
}
