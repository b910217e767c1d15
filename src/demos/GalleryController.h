#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {
class Camera;
class FogOfWar;
class GameObject;
class Text;
}  // namespace vt
class GalleryWalker;

/// Runs the widget gallery: answers its buttons, slider and list, shows the last clicked
/// element, sends the macrophage to taps on the map (never to presses on the UI) and zooms the
/// camera with the wheel or a two-finger pinch.
class GalleryController : public vt::Component {
 public:
  vt::Ref<vt::Camera> camera;
  vt::Ref<vt::FogOfWar> fog;
  vt::Ref<GalleryWalker> walker;
  vt::Ref<vt::Text> status;
  vt::Ref<vt::Text> clickLabel;
  vt::Ref<vt::Text> fogLabel;
  vt::Ref<vt::Text> musicLabel;
  vt::Ref<vt::Text> volumeLabel;
  int clicks = 0;

  void clickMe();
  void showToast();
  void toggleFog();
  void playSound();
  void toggleMusic();
  void reload();
  void volumeChanged(float value);
  /// The canvas reported a click on `element`.
  void elementClicked(vt::GameObject& element);

  void update() override;

 private:
  float pinchStart_ = 0.0f;
  float sizeAtPinch_ = 0.0f;
};
