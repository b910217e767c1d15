#pragma once

#include <memory>
#include <string>

#include "platform/ads/RewardedVideo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {
class GameObject;
class Text;

/// The offline network's video: waits `loadSeconds` of real time and reports loaded (or the
/// error); once shown, a full-screen panel counts `videoSeconds` of real time down (so it runs
/// while the game is paused), then reports reward reached and completed; its close button
/// (child "close") reports closed at any time and removes the panel. Each report is made once.
class OfflineVideoPlayer : public Component {
 public:
  /// Where it is in its life.
  enum class Phase { Idle, Loading, Loaded, Playing, Ended, Closed };

  float loadSeconds = 0.3f;
  float videoSeconds = 5.0f;
  /// When not empty, loading ends in this error.
  std::string loadError;
  bool muted = false;
  std::shared_ptr<RewardedVideoListener> listener;

  /// Starts the wait for the loaded report.
  void load();
  /// Opens the countdown panel once loaded; otherwise nothing.
  void show();
  /// The close button: closed is reported and the panel goes.
  void close();
  Phase phase() const { return phase_; }
  /// Real seconds left of the countdown.
  float secondsLeft() const { return left_; }
  void update() override;

 private:
  void openPanel();
  Phase phase_ = Phase::Idle;
  float left_ = 0.0f;
  Ref<GameObject> panel_;
  Ref<Text> count_;
};

}  // namespace vt
