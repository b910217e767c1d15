#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

class Text;

/// An on-device debug readout: frames per second and object, component and sprite counts, in
/// a small panel at the bottom-left. F3 shows or hides it; code hides it by deactivating its
/// object (or clearing `shown`).
class DebugConsole : public Component {
 public:
  /// Whether the panel is up.
  bool shown = true;
  /// Real seconds between refreshes of the numbers.
  float refreshSeconds = 0.5f;

  /// The current readout line.
  const std::string& summary() const { return summary_; }

  void awake() override;
  void update() override;

 private:
  void refresh();

  std::string summary_;
  Ref<GameObject> panel_;
  Ref<Text> text_;
  double windowStart_ = 0.0;
  int windowFrames_ = 0;
  float fps_ = 0.0f;
};

}  // namespace vt
