#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace vt {

class PathSystem;
class Rigidbody2D;

/// A grid path-finding agent: walks its object to a destination along a planned path, steering
/// around nearby agents. It moves the object's Rigidbody2D if it has one (frozen axes then
/// stay put), else its transform; it moves after updates and delayed calls, by the frame's
/// scaled time, so a paused game stops it. Plans are made by the engine's PathSystem under a
/// per-frame budget.
///
/// Arrival: when the remaining path is within endReachedDistance (or the agent is pressed
/// against agents that already arrived at the same destination), it stops and
/// onDestinationReached() runs, once per destination; a new destination or searchPath() arms
/// it again. Game code extends arrival by overriding onDestinationReached() or by setting
/// onReached.
class PathAgent : public Component {
 public:
  /// Leaves the path system through onDisable first, like every component.
  ~PathAgent() override;

  /// May move at all; false stops it in place (plans are still made).
  bool canMove = true;
  /// Top speed in world units per second.
  float maxSpeed = 1.0f;
  /// Turn the object to face where it walks (its +x axis), at rotationSpeed degrees a second.
  bool enableRotation = true;
  float rotationSpeed = 360.0f;
  /// 0..1: when two agents meet, the one with the higher priority gives way less.
  float avoidancePriority = 0.5f;
  /// Steer around nearby agents.
  bool avoidance = true;
  /// Arrived when the rest of the path is at most this long, in world units.
  float endReachedDistance = 0.2f;
  /// The agent's size for avoidance, in world units.
  float radius = 0.15f;
  /// Called by the default onDestinationReached(); may be empty.
  std::function<void(PathAgent&)> onReached;

  /// Where to go (z is kept for the game; the agent keeps its own z). Plans a path soon (under
  /// the budget) when the destination changes.
  void setDestination(Vec3 destination);
  /// The destination last set, and whether one is set.
  Vec3 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  /// Plans a path to the destination now: first in the queue of this frame's searches, and
  /// arms the reached callback again.
  void searchPath();
  /// Drops the path and the destination; the agent stands until told a new one.
  void stop();

  /// Arrived at the end of the current path (reset by a new destination or plan).
  bool reachedEndOfPath() const { return reached_; }
  /// A plan has been asked for and not made yet.
  bool pathPending() const { return pending_; }
  /// A path is held (possibly already walked to its end).
  bool hasPath() const { return !path_.empty(); }
  /// Length of the rest of the path from where the agent is; infinity without a path.
  float remainingDistance() const;
  /// World units per second moved in the last frame.
  Vec2 velocity() const { return velocity_; }
  /// The current path's waypoints (world), the first being where the plan started.
  const std::vector<Vec2>& path() const { return path_; }

  /// Runs when the destination is reached (see the class comment). The default calls
  /// onReached if set.
  virtual void onDestinationReached();

 protected:
  void onEnable() final;
  void onDisable() final;

 private:
  friend class PathSystem;
  void request(bool urgent);
  void takePath(std::vector<Vec2>& path);

  Vec3 destination_{};
  bool hasDestination_ = false;
  bool reached_ = false;
  bool fired_ = false;
  bool pending_ = false;
  std::vector<Vec2> path_;
  std::vector<float> rest_;  // path length from each waypoint to the end
  size_t next_ = 0;          // the waypoint walked toward
  Vec2 velocity_;
  Vec2 steer_;  // the last avoidance sidestep
  Vec2 heading_;
  bool facing_ = false;
  Ref<Rigidbody2D> body_;
  bool bodyUnknown_ = true;
  int32_t slot_ = -1;
  int32_t checkPhase_ = 0;
};

}  // namespace vt
