#pragma once

namespace vt {
class GameObject;
}

/// Small operations the immune projectiles share on their targets and their cell.
namespace ImmuneTargets {

/// Switches every collider on `target`'s own object on or off.
void setColliderEnabled(vt::GameObject& target, bool enabled);
/// The speed rate of the immune cell that `projectile` hangs under (1 without one).
float parentSpeedRate(const vt::GameObject& projectile);

}  // namespace ImmuneTargets
