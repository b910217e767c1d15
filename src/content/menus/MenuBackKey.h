#pragma once

#include <functional>

#include "platform/core/Component.h"

/// The back key of a sub-screen (Escape on a desktop, the back button on a phone) does what
/// its back button does.
class MenuBackKey : public vt::Component {
 public:
  /// What the back button does.
  std::function<void()> back;

  void update() override;
};
