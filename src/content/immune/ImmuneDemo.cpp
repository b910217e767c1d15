#include "content/immune/ImmuneDemo.h"

#include "content/battle/StageBalance.h"

#include <cmath>

#include "content/immune/ImmuneBattle.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace {
constexpr int kColony = 8;
// Centre of the colony relative to the lymph node, and its radius, in map units.
constexpr float kOffsetX = 1.55f;
constexpr float kOffsetY = -0.4f;
constexpr float kRadius = 0.45f;
// The camera looks at the node and the colony from close by.
constexpr float kCameraSize = 2.6f;
}  // namespace

void ImmuneDemo::addColony(vt::Engine& engine) {
  const vt::Vec2 node = StageBalance::lymphNode(kName);
  if (vt::GameObject* camera = engine.find("Main Camera")) {
    camera->transform().setPosition({node.x + 1.2f, node.y - 1.2f,
                                     camera->transform().position().z});
    if (vt::Camera* view = camera->getComponent<vt::Camera>()) view->orthographicSize = kCameraSize;
  }
  vt::GameObject* antigen = engine.find("antigen");
  if (!antigen) return;
  for (int k = 0; k < kColony; ++k) {
    vt::GameObject* bug = engine.instantiate("lianqiu", antigen);
    if (!bug) return;
    float a = static_cast<float>(k) * 6.2831853f / kColony;
    bug->transform().setPosition({node.x + kOffsetX + kRadius * std::cos(a),
                                  node.y + kOffsetY + kRadius * std::sin(a), 0.0f});
  }
}
