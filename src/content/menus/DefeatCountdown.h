#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Diepanlcontroller;

/// The defeat panel's look while it waits: a bar fills over the seconds the panel ignores
/// touches, then the "back" line shows that a touch now leads on.
class DefeatCountdown : public vt::Component {
 public:
  /// The panel's controller, the bar's fill and the line shown once touches count.
  vt::Ref<Diepanlcontroller> panel;
  vt::Ref<vt::Image> fill;
  vt::Ref<vt::Text> hint;

  void update() override;
};
