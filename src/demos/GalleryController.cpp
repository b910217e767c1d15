#include "demos/GalleryController.h"

#include <algorithm>
#include <cmath>

#include "demos/GalleryWalker.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FogOfWar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SceneLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "platform/ui/Widgets.h"

namespace {
void setText(const vt::Ref<vt::Text>& text, const std::string& value) {
  if (vt::Text* t = text.get()) t->text = value;
}
vt::AudioSystem& audio() { return vt::Engine::current().service<vt::AudioSystem>(); }
}  // namespace

void GalleryController::clickMe() {
  ++clicks;
  audio().play("uisource");
  setText(clickLabel, "Clicks: " + std::to_string(clicks));
}

void GalleryController::showToast() {
  audio().play("uisource");
  vt::Engine& engine = vt::Engine::current();
  engine.service<vt::Toast>().show("谢谢你的支持! Thank you! Спасибо!");
  // The toast's usual place is over the gallery's heading: show it above the image row.
  if (vt::GameObject* panel = engine.find("Toast/Panel")) {
    vt::Widgets::rect(*panel).place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 150.0f}, {640.0f, 96.0f});
  }
}

void GalleryController::toggleFog() {
  audio().play("ct");
  if (vt::FogOfWar* f = fog.get()) {
    f->setEnabled(!f->enabled());
    setText(fogLabel, f->enabled() ? "Fog: on" : "Fog: off");
  }
}

void GalleryController::playSound() { audio().play("winsource"); }

void GalleryController::toggleMusic() {
  // The audio system's own loop state decides the direction, so no separate flag has to be kept in
  // step with it.
  if (audio().looping("mainscene")) {
    audio().stop("mainscene");
    setText(musicLabel, "Music: off");
  } else {
    audio().playLoop("mainscene");
    setText(musicLabel, "Music: on");
  }
}

void GalleryController::reload() {
  audio().play("uisource");
  vt::Engine::current().service<vt::SceneLoader>().load("Gallery");
}

void GalleryController::volumeChanged(float value) {
  audio().setVolume(value);
  // Rounding before the cast matters: 0.456 shows as 46%, where a bare cast would give 45%.
  setText(volumeLabel,
          "Volume " + std::to_string(static_cast<int>(std::lround(value * 100))) + "%");
}

void GalleryController::elementClicked(vt::GameObject& element) {
  std::string name = element.name();
  // A click can land on a widget's inner Text or Background, whose name says little, so the
  // parent's name is shown. An element without a parent keeps its own.
  if (element.parent() && (name == "Text" || name == "Background")) name = element.parent()->name();
  setText(status, "Clicked: " + name);
}

void GalleryController::update() {
  vt::Engine& engine = vt::Engine::current();
  vt::Input& input = engine.service<vt::Input>();
  vt::Camera* cam = camera.get();
  if (!cam) return;
  // Presses that began on the UI never show up here, so taps on buttons do not move it.
  if (input.pointerReleased() && input.touchCount() < 2) {
    vt::Vec3 world =
        cam->screenToWorld({input.pointerPosition().x, input.pointerPosition().y, 10.0f});
    if (GalleryWalker* w = walker.get()) w->target = world.xy();
    audio().play("movetargets");
  }
  if (input.zoomSteps() != 0.0f) {
    cam->orthographicSize =
        std::clamp(cam->orthographicSize - input.zoomSteps() * 0.6f, 3.0f, 12.0f);
  }
  if (input.touchCount() == 2) {
    // hypot, because the squares of far-apart but finite positions overflow a float; fingers
    // too far apart for a float to measure give no zoom step.
    vt::Vec2 a = input.touchPosition(0);
    vt::Vec2 b = input.touchPosition(1);
    float distance = std::hypot(a.x - b.x, a.y - b.y);
    if (!std::isfinite(distance)) return;
    // The pinch starts once the fingers are apart enough to measure.
    if (pinchStart_ <= 0.0f && distance >= 24.0f) {
      pinchStart_ = distance;
      sizeAtPinch_ = cam->orthographicSize;
    }
    if (pinchStart_ > 0.0f) {
      float size = sizeAtPinch_ * (pinchStart_ / std::max(distance, 1.0f));
      if (std::isfinite(size)) cam->orthographicSize = std::clamp(size, 3.0f, 12.0f);
    }
  } else {
    pinchStart_ = 0.0f;
  }
}
