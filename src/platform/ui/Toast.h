#pragma once

#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {

class Image;
class Text;

/// A short message at the top of the screen, as an engine service. It stays `seconds` of real
/// time (so it also shows while the game is paused), fading out at the end, and never takes a
/// press. A new message replaces the one shown.
class Toast : public EngineSystem {
 public:
  /// Runs in the AfterUpdate phase.
  Toast() : EngineSystem({FramePhase::AfterUpdate, FrameRank::kToast}) {}
  /// How long a message stays by default, in real seconds.
  static constexpr float kDefaultSeconds = 2.0f;

  /// Shows `message` for `seconds`.
  void show(const std::string& message, float seconds = kDefaultSeconds);
  /// Whether a message is up.
  bool visible() const;
  /// The message up (or the last one).
  const std::string& message() const { return message_; }

  void afterUpdate(float deltaTime) override;

 private:
  void make();

  std::string message_;
  double until_ = 0.0;
  float seconds_ = kDefaultSeconds;
  Ref<GameObject> root_;
  Ref<Image> panel_;
  Ref<Text> text_;
};

}  // namespace vt
