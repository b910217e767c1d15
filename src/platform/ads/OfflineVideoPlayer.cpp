/*
 * Imitates a rewarded video with a phase and a timer. Loading and playing share one countdown,
 * which load and show refill and update runs down. Calls made in the wrong phase are ignored,
 * which enforces the order load, show, close. Closing or a load error is final: the listener is
 * told, then the player's own object is destroyed.
 */
#include "platform/ads/OfflineVideoPlayer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace vt {
namespace {
// Above every screen's own canvases.
constexpr int kSortingOrder = 900;
}  // namespace

void OfflineVideoPlayer::load() {
  if (phase_ != Phase::Idle) return;
  phase_ = Phase::Loading;
  // Even a wait of zero ends in the next update, so the listener is not called from inside load.
  left_ = loadSeconds;
}

void OfflineVideoPlayer::show() {
  if (phase_ != Phase::Loaded) return;
  phase_ = Phase::Playing;
  // Set before openPanel, which prints it as the first count.
  left_ = videoSeconds;
  openPanel();
  if (listener) listener->onVideoCached();
}

void OfflineVideoPlayer::close() {
  if (phase_ != Phase::Playing && phase_ != Phase::Ended) return;
  // Changed before the report, so a listener that calls close again is stopped by the guard above.
  phase_ = Phase::Closed;
  if (panel_) Engine::current().destroy(panel_.get());
  // The report may drop the last owner of this video: keep the listener for the call.
  std::shared_ptr<RewardedVideoListener> hearer = listener;
  if (hearer) hearer->onAdClose();
  Engine::current().destroy(&gameObject());
}

void OfflineVideoPlayer::update() {
  float dt = Engine::current().time().unscaledDeltaTime;
  if (phase_ == Phase::Loading) {
    left_ -= dt;
    if (left_ > 0.0f) return;
    std::shared_ptr<RewardedVideoListener> hearer = listener;
    if (!loadError.empty()) {
      phase_ = Phase::Closed;
      if (hearer) hearer->onError(loadError);
      Engine::current().destroy(&gameObject());
      return;
    }
    phase_ = Phase::Loaded;
    if (hearer) hearer->onAdLoaded();
  } else if (phase_ == Phase::Playing) {
    left_ = std::max(0.0f, left_ - dt);
    // Rounded up, so 4.2 seconds left shows 5 and 0 appears only at the end.
    if (count_) count_->text = std::to_string(static_cast<int>(std::ceil(left_)));
    if (left_ > 0.0f) return;
    // Leaving Playing first keeps the reward from being reported again next frame; the panel stays
    // until close.
    phase_ = Phase::Ended;
    if (count_) count_->text = "\u2713";
    std::shared_ptr<RewardedVideoListener> hearer = listener;
    if (hearer) {
      hearer->onRewardVerify("offline");
      hearer->onVideoComplete();
    }
  }
}

void OfflineVideoPlayer::openPanel() {
  GameObject& screen = Widgets::canvas("rewardvideopanel", kSortingOrder);
  panel_ = &screen;
  GameObject& shade = Widgets::panel(screen, "shade", Color::hex(0x05020A, 0.94f));
  Widgets::rect(shade).stretch();
  Text& title = Widgets::text(shade, "title", muted ? "VIDEO \u266A\u0338" : "VIDEO", 40.0f);
  Widgets::rect(title.gameObject()).stretchTop(220.0f, 80.0f, 40.0f, 40.0f);
  Text& count = Widgets::text(shade, "count", std::to_string(static_cast<int>(std::ceil(left_))),
                              160.0f, Color::hex(0xFFD34D));
  Widgets::rect(count.gameObject())
      .place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {400.0f, 240.0f});
  count_ = &count;
  Button& closer = Widgets::button(shade, "close", "\u2715", Color::hex(0x3A2A3C), 40.0f);
  Widgets::rect(closer.gameObject())
      .place({1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f}, {96.0f, 96.0f});
  Ref<OfflineVideoPlayer> self = this;
  closer.onClick.connect(*this, [self] {
    if (self) self->close();
  });
}

}  // namespace vt
