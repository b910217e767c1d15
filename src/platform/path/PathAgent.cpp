/*
 * Holds one agent's destination, path and arrival flags and leaves the planning to the engine's
 * PathSystem. A new destination only queues a request here; the waypoints come back through
 * takePath(), which also prepares the lengths that remainingDistance() reads.
 */
#include "platform/path/PathAgent.h"

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/path/PathSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace vt {

PathAgent::~PathAgent() = default;

void PathAgent::setDestination(Vec3 destination) {
  // Setting the same x and y again neither replans nor arms the callback again, so a caller may
  // repeat it every frame; a changed z is still stored.
  bool same = hasDestination_ && std::abs(destination.x - destination_.x) < 1e-6f &&
              std::abs(destination.y - destination_.y) < 1e-6f;
  destination_ = destination;
  hasDestination_ = true;
  if (same) return;
  reached_ = false;
  fired_ = false;
  request(false);
}

void PathAgent::searchPath() {
  if (!hasDestination_) return;
  reached_ = false;
  fired_ = false;
  request(true);
}

void PathAgent::stop() {
  hasDestination_ = false;
  reached_ = false;
  pending_ = false;
  path_.clear();
  rest_.clear();
  next_ = 0;
  velocity_ = {};
}

float PathAgent::remainingDistance() const {
  if (path_.empty() || next_ >= path_.size()) return std::numeric_limits<float>::infinity();
  Vec2 here = transform().position().xy();
  return (path_[next_] - here).length() + rest_[next_];
}

void PathAgent::onDestinationReached() {
  if (onReached) onReached(*this);
}

void PathAgent::request(bool urgent) {
  pending_ = true;
  // A disabled agent plans when it is enabled again.
  if (slot_ >= 0) Engine::current().service<PathSystem>().enqueue(*this, urgent);
}

void PathAgent::takePath(std::vector<Vec2>& path) {
  pending_ = false;
  path_.swap(path);
  rest_.assign(path_.size(), 0.0f);
  // Summed from the end: waypoints (0,0), (3,0), (3,4) give 7, 4, 0.
  for (size_t i = path_.size(); i-- > 1;) {
    rest_[i - 1] = rest_[i] + (path_[i] - path_[i - 1]).length();
  }
  next_ = path_.size() > 1 ? 1 : 0;
}

void PathAgent::onEnable() {
  bodyUnknown_ = true;
  Engine::current().service<PathSystem>().add(*this);
  // A request left waiting while the agent was off comes back as urgent.
  if (hasDestination_ && !reached_) request(pending_);
}

void PathAgent::onDisable() {
  velocity_ = {};
  if (PathSystem* system = Engine::current().findService<PathSystem>()) system->remove(*this);
}

}  // namespace vt
