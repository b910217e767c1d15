#pragma once

namespace vt {
class GameObject;
}

/// The battle map's controls: the gestures on the camera and the long-press circle "Toucher"
/// (its sprite, one map unit across at scale 1, drawn over the units; its trigger area,
/// which the circle switches off as it catches by distance).
namespace MapControls {

/// Adds `movemap` to `camera` and builds "Toucher"; the gestures reach the HUD on `canvas`.
void build(vt::GameObject& camera, vt::GameObject& canvas);

}  // namespace MapControls
