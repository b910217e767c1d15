/*
 * Gives projectiles a collider switch for their target and a look at the speed rate of the cell
 * they hang under.
 */
#include "immune/ImmuneTargets.h"

#include "immune/Specificcellfunction.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void ImmuneTargets::setColliderEnabled(vt::GameObject& target, bool enabled) {
  for (vt::Collider2D* collider : target.getComponents<vt::Collider2D>()) {
    if (collider->enabled() != enabled) collider->setEnabled(enabled);
  }
}

float ImmuneTargets::parentSpeedRate(const vt::GameObject& projectile) {
  vt::GameObject* cell = projectile.parent();
  const Specificcellfunction* owner = cell ? cell->getComponent<Specificcellfunction>() : nullptr;
  // A rate of 1 leaves the projectile at its normal pace.
  return owner ? owner->speedrate : 1.0f;
}
