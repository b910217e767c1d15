#pragma once

#include "platform/core/Component.h"
#include "platform/core/ResourceRegistry.h"

/// The immune cell templates on "Prefabcontainer": the five cells the lymph node raises and the
/// five projectiles the cells fire. Set in the scene; does nothing by itself.
class immunecellprefabs : public vt::Component {
 public:
  /// Cell templates: macrophage, natural killer, dendritic, T cell, B cell.
  const vt::Template* Mprefab = nullptr;
  const vt::Template* Nprefab = nullptr;
  const vt::Template* Dprefab = nullptr;
  const vt::Template* Tprefab = nullptr;
  const vt::Template* Bprefab = nullptr;
  /// Projectile templates: tentacle, dendritic antenna, natural killer shot, antibody, T shot.
  const vt::Template* Mbulletpfb = nullptr;
  const vt::Template* dcellbulletpfb = nullptr;
  const vt::Template* nkillbulletpfb = nullptr;
  const vt::Template* bcellbulletpfb = nullptr;
  const vt::Template* tcellbulletpfb = nullptr;
};
