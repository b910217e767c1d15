#include "app/autoplay/AutoplayCamera.h"

#include <algorithm>
#include <array>

#include "app/autoplay/AutoplayTurn.h"

namespace {
// Pixels inside the map area's edges where a place counts as well in view.
constexpr float kWellInView = 40.0f;
// Map units the camera must have moved for a pan to count as having moved it.
constexpr float kCameraMoved = 0.05f;
// The longest pan, as a share of the map area (a longer one would start off the map).
constexpr float kLongestPan = 0.45f;
// Pixels sideways tried for the pan's start when the first one is covered.
constexpr std::array<float, 5> kStartShifts{0.0f, 30.0f, -30.0f, 60.0f, -60.0f};
}  // namespace

bool AutoplayCamera::panTowards(const AutoplayTurn& turn, vt::Vec2 world) {
  AutoplayEyes& eyes = turn.eyes;
  vt::Rect area = eyes.mapArea();
  vt::Rect inner{area.x + kWellInView, area.y + kWellInView, area.width - 2.0f * kWellInView,
                 area.height - 2.0f * kWellInView};
  vt::Vec2 at = eyes.toScreen(world);
  if (inner.contains(at)) return false;
  vt::Vec2 camera = eyes.cameraPosition();
  // The camera stands at the edge of its bounds: nothing more to see that way.
  if (lastCamera_ && (*lastCamera_ - camera).length() < kCameraMoved) {
    lastCamera_.reset();
    return false;
  }
  vt::Vec2 centre = area.center();
  vt::Vec2 delta = centre - at;
  vt::Vec2 limit{area.width * kLongestPan, area.height * kLongestPan};
  delta.x = std::clamp(delta.x, -limit.x, limit.x);
  delta.y = std::clamp(delta.y, -limit.y, limit.y);
  // The drag is centred on the map area's centre.
  vt::Vec2 from = centre - delta * 0.5f;
  std::optional<vt::Vec2> node = eyes.lymphNode();
  for (float shift : kStartShifts) {
    vt::Vec2 start{from.x + shift, from.y};
    if (!eyes.onMap(start)) continue;
    if (node && (eyes.toScreen(*node) - start).length() < kNodeClearance) continue;
    lastCamera_ = camera;
    turn.hands.drag(start, start + delta);
    return true;
  }
  return false;
}
