#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace vt {

class PathAgentSystem;

/// Walks its object along a planned path on the engine's path grid (PathAgentSystem) toward
/// its destination. It moves in x and y only and keeps its z. Agents move after the frame's
/// updates and delayed calls, while the component is enabled and its object active.
///
/// Setting a destination asks for a plan; plans are made within a per-frame search budget, or
/// at once with `searchPath()`. When the agent comes within `endReachedDistance` of the
/// destination it stops and `onDestinationReached()` runs, once per destination; game code
/// extends that hook in a subclass, or sets `destinationReached`. A moving agent steers around
/// near agents; of two, the one with the higher `avoidancePriority` yields less.
class PathAgent : public Component {
 public:
  /// The agent may move; false keeps its path and holds it still.
  bool canMove = true;
  /// Top speed in world units per second.
  float maxSpeed = 1.0f;
  /// Turns the object (its +y axis) toward the way it walks.
  bool enableRotation = true;
  /// Turning speed in degrees per second while rotation is on.
  float rotationSpeed = 720.0f;
  /// Local avoidance priority, 0..1.
  float avoidancePriority = 0.5f;
  /// Radius in world units kept free around the agent by local avoidance.
  float radius = 0.1f;
  /// The destination counts as reached within this distance (world units, x and y).
  float endReachedDistance = 0.2f;
  /// Called after `onDestinationReached()`, once per destination; may be empty.
  std::function<void(PathAgent&)> destinationReached;

  /// Sets the destination (world point; its z is kept but does not steer). The path is
  /// planned within the search budget of this or a later frame; the reached hook is armed again.
  void setDestination(const Vec3& destination);
  /// The last destination set (the agent's own position before any).
  const Vec3& destination() const { return destination_; }
  /// A destination is set and has not been given up by `stop()`.
  bool hasDestination() const { return hasDestination_; }
  /// Plans the path to the destination now, outside the search budget.
  void searchPath();
  /// Forgets the destination and the path: the agent stands until a new destination is set.
  void stop();

  /// The destination was reached (until a new one is set).
  bool reachedDestination() const { return reached_; }
  /// A plan has been asked for and not yet made.
  bool pathPending() const { return planPending_; }
  /// The waypoints still ahead, in world units (the next one first).
  std::vector<Vec2> remainingPath() const;
  /// The velocity of the agent's last move, world units per second.
  Vec2 velocity() const { return velocity_; }

 protected:
  /// Runs once per destination when it is reached, after the agent has stopped.
  virtual void onDestinationReached() {}

  void onEnable() final;
  void onDisable() final;

 private:
  friend class PathAgentSystem;

  Vec3 destination_{};
  bool hasDestination_ = false;
  bool planPending_ = false;
  bool reached_ = false;
  bool reachedTold_ = false;
  // Raised with every new destination so a stale plan request is recognised.
  uint32_t destinationSerial_ = 0;
  std::vector<Vec2> path_;
  size_t nextWaypoint_ = 0;
  Vec2 velocity_{};
  Vec2 lastPosition_{};
  bool hasLastPosition_ = false;
  int32_t slot_ = -1;
};

}  // namespace vt
