#include "app/autoplay/AutoplayCamera.h"

#include <algorithm>
#include <array>

#include "app/autoplay/AutoplayTurn.h"
#include "content/battle/BattleScenes.h"

namespace {
// Pixels inside the map area's edges where a place counts as well in view.
constexpr float kWellInView = 40.0f;
// Map units the camera must have moved for a pan to count as having moved it.
constexpr float kCameraMoved = 0.05f;
// The longest pan, as a share of the map area (a longer one would start off the map).
constexpr float kLongestPan = 0.45f;
// Pixels sideways tried for the pan's start when the first one is covered.
constexpr std::array<float, 5> kStartShifts{0.0f, 30.0f, -30.0f, 60.0f, -60.0f};
// Camera sizes from this on show the whole body (the zoom's far end is 27).
constexpr float kWholeBody = 26.0f;
// Frames the two fingers take to slide together, and how far apart they end (pixels).
constexpr int kPinchFrames = 20;
constexpr float kPinchEnd = 15.0f;
// Map units off the whole body's middle that call for a pan back there.
constexpr float kOffMiddle = 0.5f;
}  // namespace

bool AutoplayCamera::zoomOut(const AutoplayTurn& turn) {
  AutoplayEyes& eyes = turn.eyes;
  float size = eyes.cameraSize();
  vt::Vec2 centre = eyes.mapArea().center();
  if (size >= kWholeBody) {
    // Once, after the pinch: a pan brings the body's middle back to the screen's.
    if (recentred_) return false;
    recentred_ = true;
    vt::Vec2 camera = eyes.cameraPosition();
    vt::Vec2 off{camera.x - BattleScenes::kCameraStart.x, camera.y - BattleScenes::kCameraStart.y};
    if (off.length() < kOffMiddle || !turn.onOpenMap(centre)) return false;
    // The map follows the finger: dragging by the camera's offset (in pixels) undoes it.
    turn.hands.drag(centre, centre + off * (eyes.screen().y / (2.0f * size)));
    return true;
  }
  std::optional<std::pair<vt::Vec2, vt::Vec2>> corners = eyes.selectionCorners();
  if (!corners) return false;
  vt::Vec2 end{kPinchEnd, kPinchEnd};
  turn.hands.pinch(corners->first, corners->second, centre - end, centre + end, kPinchFrames);
  return true;
}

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
