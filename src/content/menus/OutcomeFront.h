#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// On a panel that ends a battle (or inside one): the first frame it shows, the HUD's windows
/// close (the immune cell panel, the medicine panel, an offer) and the panel (its ancestor just
/// under the HUD's root) moves in front of everything else on the HUD; with `veil`, a dark veil
/// that takes every press goes up just behind it, so the HUD and the battle stay visible but
/// out of reach.
class OutcomeFront : public vt::Component {
 public:
  /// Whether a veil goes up behind the panel.
  bool veil = false;
  /// The veil's name, a sibling just before the panel.
  static constexpr const char* kVeil = "outcomeveil";

  void update() override;

 private:
  bool done_ = false;
};
