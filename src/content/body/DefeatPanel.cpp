#include "content/body/DefeatPanel.h"

#include <array>

#include "body/Baseorgancell.h"
#include "content/body/BodySprites.h"
#include "core/Language.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace DefeatPanel {

const std::array<Cause, 7>& causes() {
  static constexpr std::array<Cause, 7> kCauses{{
      {"器官触发者心脏", "heart", "organcell/heartcell", "organ_heart"},
      {"器官触发者肺", "LUNG", "organcell/lungcell", "organ_lungs"},
      {"器官触发者肝脏", "liver", "organcell/livercell", "organ_liver"},
      {"器官触发者肾脏", "kidney", "organcell/kidneycell", "organ_kidneys"},
      {"器官触发者胃", "stomach", "organcell/stocell", "organ_stomach"},
      {"器官触发者肠道", "intestine", "organcell/intestinecell", "organ_intestine"},
      {"器官触发者大脑", "mind", "organcell/mindcell", "organ_brain"},
  }};
  return kCauses;
}

const Cause* findCause(std::string_view text) {
  for (const Cause& cause : causes()) {
    if (cause.text == text) return &cause;
  }
  return nullptr;
}

std::string_view causeSprite(std::string_view cause) {
  const Cause* found = findCause(cause);
  // The fallback equals the template's starting picture, so an unknown cause leaves the panel
  // looking as it was built.
  return found ? found->sprite : "organcell/mindcell";
}

std::string causeLine(std::string_view cause) {
  const Cause* found = findCause(cause);
  if (!found) return "";
  std::string line = Language::getTextTranslate("defeat_organ");
  std::string organ = Language::getTextTranslate(std::string(found->name));
  constexpr std::string_view kSlot = "{organ}";
  size_t at = line.find(kSlot);
  if (at == std::string::npos) return line + " " + organ;
  return line.replace(at, kSlot.size(), organ);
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
                    // Insets of 30 on each side leave a 120 by 120 mark centred on the 180 by 180
                    // organ.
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
  vt::GameObject* line = panel.findChild("card/cause");
  if (auto* text = line ? line->getComponent<vt::Text>() : nullptr) text->text = causeLine(cause);
}

}  // namespace DefeatPanel
