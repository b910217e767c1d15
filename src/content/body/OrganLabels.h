#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace vt {
class GameObject;
class Text;
}  // namespace vt

/// The organs' names on the battle map: one small label per organ in the current language,
/// pinned to a point of the map and drawn on a canvas of its own under the HUD. The labels
/// are fully shown while the camera is far and fade out as the player zooms in, where the
/// organ itself is large enough to read.
class OrganLabels : public vt::Component {
 public:
  /// One label: its translation key and the map point its centre sits on.
  struct Pin {
    std::string_view key;
    vt::Vec2 at;
  };

  /// Camera sizes between which the labels fade: fully shown at `shownsize` and above,
  /// hidden at `hiddensize` and below.
  static constexpr float shownsize = 10.0f;
  static constexpr float hiddensize = 6.0f;

  /// The seven labels, pinned beside their organ fields (OrganLayout).
  static std::vector<Pin> pins();
  /// The labels' opacity at camera size `size`, 0..1.
  static float opacityAt(float size);

  /// Makes the label canvas "OrganLabels" with one label per pin, its text translated now.
  static OrganLabels& build();

  /// Follows the camera: each label to its pin's screen point, faded by the zoom.
  void update() override;

  /// The label widgets in pin order (text and backplate).
  struct Label {
    vt::Ref<vt::GameObject> plate;
    vt::Ref<vt::Text> text;
    std::string_view key;
    vt::Vec2 at;
  };
  /// The labels, in pin order.
  const std::vector<Label>& labels() const { return labels_; }

 private:
  std::vector<Label> labels_;
};
