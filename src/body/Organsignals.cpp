/*
 * Passes an organ's state on to the scene. Notices go through `post` to the `Noticecontroller`,
 * the defeat panel and medicine box through the `Bodyhud`, and the grey level straight to the
 * sprite. Components are looked up on each call, so nothing is cached here.
 */
#include "body/Organsignals.h"

#include <algorithm>

#include "body/Bodyhud.h"
#include "body/Noticecontroller.h"
#include "core/Language.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Organsignals {

std::string comanotice() { return "~~~" + Language::getTextTranslate("coma"); }

void post(vt::GameObject* noticebox, std::string_view option, const std::string& text,
          int organindex) {
  if (noticebox == nullptr) return;
  if (auto* notices = noticebox->getComponent<Noticecontroller>()) {
    notices->generateSymptom(option, text, organindex);
  }
}

void add(vt::GameObject* noticebox, std::string_view key, int organindex) {
  if (noticebox == nullptr) return;
  post(noticebox, "add", Language::getTextTranslate(key), organindex);
}

void clear(vt::GameObject* noticebox, int organindex) {
  post(noticebox, "deleteall", "", organindex);
}

// A fraction of 0.15 gives 0.5; from 0.2 up the picture is fully bright, and from 0.1 down it is
// black.
float greylevel(float fraction) { return std::clamp((fraction - 0.1f) * 10.0f, 0.0f, 1.0f); }

void darken(vt::SpriteRenderer* picture, float fraction) {
  if (picture == nullptr) return;
  const float g = greylevel(fraction);
  picture->color = vt::Color{g, g, g, 1.0f};
}

void defeat(vt::GameObject* currentcanvas, const vt::Template* diepanel, const std::string& cause) {
  if (currentcanvas == nullptr) return;
  if (auto* hud = currentcanvas->getComponent<Bodyhud>()) hud->geneDiepanel(diepanel, cause);
}

void showmedicalbox(vt::GameObject* currentcanvas) {
  if (currentcanvas == nullptr) return;
  auto* hud = currentcanvas->getComponent<Bodyhud>();
  // A canvas without a `Bodyhud` and a HUD without a box both end up as null here.
  if (vt::GameObject* box = hud ? hud->medicalboxobject() : nullptr) box->setActive(true);
}

}  // namespace Organsignals
