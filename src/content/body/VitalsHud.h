#pragma once

namespace vt {
class GameObject;
}

/// The body's part of the battle HUD on "Canvas": the vital signs (temperature and heart rate
/// with their icons, the life indicator), the notice line of symptoms, the pause button and
/// the pause panel, with `Bodycontroller`, `Noticecontroller` and the defeat panel's host; then
/// every organ controller under `organs` is pointed at them.
namespace VitalsHud {

/// Builds the HUD parts under `canvas` and wires the organs to them.
void build(vt::GameObject& canvas, vt::GameObject& organs);

}  // namespace VitalsHud
