#include "platform/path/PathAgent.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/path/PathAgentSystem.h"

namespace vt {

void PathAgent::setDestination(const Vec3& destination) {
  destination_ = destination;
  hasDestination_ = true;
  reached_ = false;
  reachedTold_ = false;
  ++destinationSerial_;
  path_.clear();
  nextWaypoint_ = 0;
  Engine::current().service<PathAgentSystem>().request(*this);
}

void PathAgent::searchPath() {
  if (!hasDestination_) return;
  Engine::current().service<PathAgentSystem>().plan(*this);
}

void PathAgent::stop() {
  hasDestination_ = false;
  planPending_ = false;
  reached_ = false;
  path_.clear();
  nextWaypoint_ = 0;
  velocity_ = {};
  ++destinationSerial_;
}

std::vector<Vec2> PathAgent::remainingPath() const {
  if (nextWaypoint_ >= path_.size()) return {};
  return {path_.begin() + static_cast<std::ptrdiff_t>(nextWaypoint_), path_.end()};
}

void PathAgent::onEnable() {
  hasLastPosition_ = false;
  PathAgentSystem& system = Engine::current().service<PathAgentSystem>();
  system.add(*this);
  // The object may have been moved while the agent was off: plan again from where it is.
  if (hasDestination_ && !reached_) system.request(*this);
}

void PathAgent::onDisable() {
  velocity_ = {};
  if (PathAgentSystem* system = Engine::current().findService<PathAgentSystem>()) {
    system->remove(*this);
  }
}

}  // namespace vt
