#include "content/body/DefeatPanel.h"

#include <array>
#include <utility>

#include "body/Baseorgancell.h"
#include "content/body/BodySprites.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace DefeatPanel {

std::string_view causeSprite(std::string_view cause) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCauses{{
      {"器官触发者心脏", "organcell/heartcell"},
      {"器官触发者肺", "organcell/lungcell"},
      {"器官触发者肝脏", "organcell/livercell"},
      {"器官触发者肾脏", "organcell/kidneycell"},
      {"器官触发者胃", "organcell/stocell"},
      {"器官触发者肠道", "organcell/intestinecell"},
      {"器官触发者大脑", "organcell/mindcell"},
  }};
  for (const auto& [text, sprite] : kCauses) {
    if (text == cause) return sprite;
  }
  return "organcell/mindcell";
}

void registerWith(vt::Engine& engine) {
  engine.resources().addTemplate(
      kTemplate, {kTemplate, [](vt::GameObject& root) {
                    // A full-screen veil that takes every press, and the panel on it.
                    vt::Image& veil = root.addComponent<vt::Image>();
                    veil.color = vt::Color::hex(0x000000, 0.55f);
                    veil.raycastTarget = true;
                    vt::Widgets::rect(root).stretch();
                    vt::GameObject& panel =
                        vt::Widgets::panel(root, "panel", vt::Color::hex(0x1A0408, 0.9f));
                    vt::Widgets::rect(panel).sizeDelta = {600.0f, 420.0f};
                    vt::GameObject& organ = vt::Widgets::element(panel, "organ");
                    vt::Widgets::rect(organ).place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f},
                                                   {180.0f, 180.0f});
                    organ.addComponent<vt::Image>("organcell/mindcell");
                    vt::GameObject& mark = vt::Widgets::element(organ, "dead");
                    vt::Widgets::rect(mark).stretch(30.0f, 30.0f, 30.0f, 30.0f);
                    mark.addComponent<vt::Image>(Baseorgancell::deadmarksprite);
                    vt::GameObject& trace = vt::Widgets::element(panel, "flatline");
                    vt::Widgets::rect(trace).place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f},
                                                   {520.0f, 130.0f});
                    trace.addComponent<vt::Image>(BodySprites::kFlatline);
                  }});
}

void showCause(vt::GameObject& panel, const std::string& cause) {
  vt::GameObject* organ = panel.findChild("panel/organ");
  if (auto* picture = organ ? organ->getComponent<vt::Image>() : nullptr) {
    picture->setSprite(causeSprite(cause));
  }
}

}  // namespace DefeatPanel
