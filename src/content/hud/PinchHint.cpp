#include "content/hud/PinchHint.h"

#include <cmath>
#include <numbers>

#include "body/Bodyhud.h"
#include "content/hud/HudSprites.h"
#include "control/TutorialController.h"
#include "core/Battlepause.h"
#include "core/Globaldatas.h"
#include "core/Language.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {
using vt::Color;
using vt::Vec2;

// Under the notice line (its bottom edge is 188 units from the top).
constexpr float kTop = 206.0f;
constexpr Vec2 kCard{620.0f, 190.0f};
// The fingertips spread along the diagonal of a square on the card's left.
constexpr float kSpread = 34.0f;

}  // namespace

void PinchHint::build(vt::GameObject& canvas) {
  vt::Engine& engine = vt::Engine::current();
  HudSprites::ensurePainted(engine);
  PinchHint& hint = canvas.addComponent<PinchHint>();
  vt::GameObject& card = vt::Widgets::panel(canvas, "pinchhint", Color::hex(0x140810, 0.88f));
  vt::Widgets::rect(card).place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kTop}, kCard);
  card.getComponent<vt::Image>()->raycastTarget = false;
  // Two fingertips that spread along a diagonal on the card's left.
  for (int i = 0; i < 2; ++i) {
    vt::GameObject& finger = vt::Widgets::element(card, i == 0 ? "finger1" : "finger2");
    vt::Widgets::rect(finger).place({0.0f, 0.5f}, {0.5f, 0.5f}, {96.0f, 0.0f}, {70.0f, 70.0f});
    finger.addComponent<vt::Image>(HudSprites::kFingertip).raycastTarget = false;
    hint.fingers[i] = &finger;
  }
  vt::Text& text = vt::Widgets::text(card, "text", Language::getTextTranslate("pinchhint"), 28.0f);
  text.alignment = vt::Text::Align::Left;
  vt::Widgets::rect(text.gameObject()).stretch(190.0f, 14.0f, 22.0f, 14.0f);
  card.setActive(false);
  hint.card = &card;
}

bool PinchHint::battleRuns() const {
  vt::Engine& engine = vt::Engine::current();
  if (Battlepause::paused() || engine.time().timeScale <= 0.0f) return false;
  if (!Globaldatas::currentwindowtype.empty() && Globaldatas::currentwindowtype != "close") {
    return false;
  }
  const vt::GameObject& canvas = gameObject();
  if (const TutorialController* guide = canvas.getComponent<TutorialController>()) {
    if (!guide->finished) return false;
  }
  const vt::GameObject* notice = canvas.findChild("stagenotice");
  return !notice || !notice->activeInHierarchy();
}

void PinchHint::update() {
  vt::Engine& engine = vt::Engine::current();
  if (state_ == State::Done) return;
  const vt::GameObject* win = gameObject().findChild("win");
  const Bodyhud* hud = gameObject().getComponent<Bodyhud>();
  bool over = (win && win->activeInHierarchy()) || (hud && hud->hasdefeated());
  if (state_ == State::Waiting) {
    if (engine.store().getString(kStoreKey) == "1" || over) {
      state_ = State::Done;
      return;
    }
    waited_ = battleRuns() ? waited_ + engine.time().deltaTime : 0.0f;
    if (waited_ < kDelaySeconds) return;
    vt::Camera* view = vt::Camera::main();
    zoom_ = view ? view->orthographicSize : 0.0f;
    state_ = State::Shown;
    if (card) card->setActive(true);
  }
  if (over) {
    finish(false);
    return;
  }
  // Out of the way while a panel is open or the battle stands still; its seconds wait too.
  bool runs = battleRuns();
  if (card) card->setActive(runs);
  if (!runs) return;
  shown_ += engine.time().unscaledDeltaTime;
  vt::Camera* view = vt::Camera::main();
  bool zoomed = view && zoom_ > 0.0f && std::abs(view->orthographicSize - zoom_) > 0.03f * zoom_;
  if (zoomed || shown_ >= kShownSeconds) {
    finish(true);
    return;
  }
  // The fingertips spread apart and come back, a second each way.
  float t = 0.5f - 0.5f * std::cos(shown_ * std::numbers::pi_v<float>);
  float d = (0.35f + 0.65f * t) * kSpread;
  for (int i = 0; i < 2; ++i) {
    if (vt::RectTransform* rect =
            fingers[i] ? fingers[i]->getComponent<vt::RectTransform>() : nullptr) {
      float s = i == 0 ? -1.0f : 1.0f;
      rect->anchoredPosition = {96.0f + s * d, s * d};
    }
  }
}

// Hides the card; a hint the player has seen to its end (or acted on) is not shown again.
void PinchHint::finish(bool given) {
  state_ = State::Done;
  if (card) card->setActive(false);
  if (given) vt::Engine::current().store().setString(kStoreKey, "1");
}
