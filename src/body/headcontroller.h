#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

/// The head picture's fade: while `startbrainrapidlydie` holds, every 0.5 s of game time the
/// grey level `cycle` drops by 0.05 and, while not negative, is applied to the picture. The
/// flag follows the brain-damage bands (`bands`, authored): it holds while one of them is
/// moving, so the head darkens while the brain is being destroyed and keeps its level when the
/// bands stop.
class headcontroller : public vt::Component {
 public:
  /// Seconds between two steps of the fade.
  static constexpr float kStepSeconds = 0.5f;

  /// The fade runs.
  bool startbrainrapidlydie = false;
  /// The picture's grey level, from 1 down.
  float cycle = 1.0f;
  /// The two brain-damage bands; none: the flag is left to whoever sets it.
  std::array<vt::Ref<vt::GameObject>, 2> bands;
  /// The head picture; the sprite on this object when not authored.
  vt::Ref<vt::SpriteRenderer> picture;

  /// Takes the picture.
  void start() override;
  /// One frame of the fade.
  void update() override;

 private:
  float elapsed_ = 0.0f;
};
