/*
 * Shows one short message on a canvas that is built on first use and then kept across scene loads.
 * Showing a message stores its end time on the unscaled clock, and the per-frame update compares
 * that time with the clock to fade the colours and finally deactivate the root. The root's active
 * flag is what tells whether a message is up.
 */
#include "platform/ui/Toast.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace vt {
namespace {
constexpr int kSortingOrder = 20000;
constexpr float kFadeSeconds = 0.3f;
const Color kPanel = Color::hex(0x120609, 0.86f);
}  // namespace

void Toast::make() {
  if (root_) return;
  Engine& engine = Engine::current();
  GameObject& root = Widgets::canvas("Toast", kSortingOrder);
  engine.dontDestroyOnLoad(root);
  GameObject& panel = Widgets::panel(root, "Panel", kPanel);
  panel.getComponent<Image>()->raycastTarget = false;
  Widgets::rect(panel).place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {640.0f, 96.0f});
  Text& text = Widgets::text(panel, "Text", "", 32.0f);
  Widgets::rect(text.gameObject()).stretch(24.0f, 8.0f, 24.0f, 8.0f);
  root_ = &root;
  panel_ = panel.getComponent<Image>();
  text_ = &text;
}

void Toast::show(const std::string& message, float seconds) {
  make();
  message_ = message;
  seconds_ = std::max(seconds, 0.0f);
  until_ = Engine::current().time().unscaledTime + seconds_;
  text_->text = message;
  root_->setActive(true);
  // Sets the colours at once, so a message that replaces a half-faded one starts opaque; a
  // duration of 0 hides it again right here.
  afterUpdate(0.0f);
}

bool Toast::visible() const {
  GameObject* root = root_.get();
  return root && root->activeSelf();
}

void Toast::afterUpdate(float) {
  GameObject* root = root_.get();
  if (!root || !root->activeSelf()) return;
  double left = until_ - Engine::current().time().unscaledTime;
  if (left <= 0.0) {
    root->setActive(false);
    return;
  }
  // Full alpha until the last 0.3 seconds: with 0.15 left it is 0.5, and the panel's own 0.86
  // becomes 0.43.
  float alpha = static_cast<float>(std::min(1.0, left / kFadeSeconds));
  if (Image* panel = panel_.get()) panel->color = kPanel.withAlpha(kPanel.a * alpha);
  if (Text* text = text_.get()) text->color = Color::white().withAlpha(alpha);
}

}  // namespace vt
