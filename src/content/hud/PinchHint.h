#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {
class Engine;
}

/// The first battle's lesson in zooming, given once: when the battle runs (in the tutorial once
/// its steps are done), a card under the notice line shows two fingertips spreading apart and
/// the text `pinchhint`. It goes when the player zooms, or after `kShownSeconds`; the store then
/// keeps "pinchhint" = "1", so no later battle shows it again. It takes no press: the pinch
/// under it reaches the map.
class PinchHint : public vt::Component {
 public:
  /// The store key that says the hint has been given.
  static constexpr const char* kStoreKey = "pinchhint";
  /// Seconds of running battle before it shows, and real seconds it stays unless the player
  /// zooms first.
  static constexpr float kDelaySeconds = 1.5f;
  static constexpr float kShownSeconds = 8.0f;

  /// The card (hidden until its time) and its two fingertips.
  vt::Ref<vt::GameObject> card;
  vt::Ref<vt::GameObject> fingers[2];

  /// Adds the hint's card (hidden) and this component to the battle's `canvas`.
  static void build(vt::GameObject& canvas);

  void update() override;

  /// Whether the hint is showing now (it steps aside while a panel is open or the battle
  /// stands still).
  bool showing() const { return state_ == State::Shown && card && card->activeSelf(); }

 private:
  enum class State { Waiting, Shown, Done };
  bool battleRuns() const;
  void finish(bool given);
  State state_ = State::Waiting;
  float waited_ = 0.0f;
  float shown_ = 0.0f;
  float zoom_ = 0.0f;
};
