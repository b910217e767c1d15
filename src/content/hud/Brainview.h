#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The enlarged brain view: one bar per brain function (word, sport, view, mind, feeling)
/// showing its living share, refreshed while the view is shown.
class Brainview : public vt::Component {
 public:
  /// The bars' fills and their percentage texts, in brain function order.
  std::array<vt::Ref<vt::Image>, 5> fills;
  std::array<vt::Ref<vt::Text>, 5> shares;

  void update() override;
};
