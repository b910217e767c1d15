#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec.h"
#include "platform/physics/BroadphaseGrid.h"
#include "platform/physics/WorldShape.h"

namespace vt {

class Collider2D;
class FixedJoint2D;
class GameObject;
class Rigidbody2D;

/// The engine's 2D overlap world (`Engine::current().service<PhysicsWorld>()`). Colliders,
/// bodies and fixed joints register themselves while enabled and active; the world keeps slot
/// indices with generations, never pointers to anything that is not registered.
///
/// One step (every 0.02 s of scaled time, before components' fixedUpdate): bodies move by
/// their velocities, fixed joints place their objects, every collider is placed from its
/// transform, a uniform grid finds overlapping pairs, dynamic bodies are pushed out of solid
/// colliders, then callbacks are delivered to the components of each collider's own object.
///
/// Pairs: a pair with at least one trigger and at least one body (of any type) reports
/// onTriggerEnter2D on the first step it overlaps, onTriggerStay2D on every later step and
/// onTriggerExit2D on the first step it no longer does. A pair of solid colliders with at least
/// one dynamic body reports onCollisionEnter2D once when the contact begins. Colliders of the
/// same body, and two static colliders, never pair. Each step's callbacks come in the order of
/// the pairs' slot numbers (registration order while nothing is freed), both sides of a pair
/// together, the lower slot first.
///
/// Disabling, deactivating or destroying a collider (or its object) ends its pairs at once:
/// onTriggerExit2D is delivered right then, inside that call, to each side that was told of the
/// enter and can still receive it. A side can receive while its collider and object are not
/// destroyed and the object is active: so a collider switched off by its enabled flag hears its
/// own exits, while a deactivated or destroyed one does not (the surviving side always does, and
/// is passed the departing collider, valid until the end of the frame). Callbacks may create,
/// disable or destroy anything: a collider removed during a step gets no further events in that
/// step, and one added during a step joins at the next.
class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void fixedStep(float step) override { this->step(step); }

  /// Runs one step of `seconds` of scaled time (the engine calls this; tests may too).
  void step(float seconds);

  /// Sets the broadphase grid to cover [min, max] with cells of `cellSize` world units.
  void setGridBounds(Vec2 min, Vec2 max, float cellSize);

  /// Every registered collider that contains `point` (inside or on its edge), placed from the
  /// transforms as they are now, ordered by world z ascending (nearest the camera first), then
  /// by creation order. Written into `out` (cleared first). Pointers valid during this frame.
  void overlapPointAll(Vec2 point, std::vector<Collider2D*>& out) const;
  std::vector<Collider2D*> overlapPointAll(Vec2 point) const;
  /// The first collider of overlapPointAll, or null.
  Collider2D* overlapPoint(Vec2 point) const;

  /// Registered colliders, bodies and joints; pairs overlapping at the last step.
  size_t colliderCount() const { return activeColliders_.size(); }
  size_t bodyCount() const { return activeBodies_.size(); }
  size_t jointCount() const { return joints_.size(); }
  size_t pairCount() const;
  /// Steps run so far.
  uint32_t stepCount() const { return stepIndex_; }

  /// The nearest registered (enabled, active) body on `object` or up its parent chain.
  static Rigidbody2D* nearestBody(const GameObject& object);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class FixedJoint2D;

  struct ColliderSlot {
    Collider2D* collider = nullptr;
    uint32_t generation = 1;
    int32_t body = -1;
    uint32_t bodyGeneration = 0;
    uint64_t chain = 0;
    bool resolveBody = true;
    int32_t dense = -1;
    int32_t pairs = 0;
  };
  struct BodySlot {
    Rigidbody2D* body = nullptr;
    uint32_t generation = 1;
    int32_t dense = -1;
    Vec2 correction;
    float deepest = 0.0f;
  };
  // A pair that overlapped at the last step, kept sorted by key.
  struct Pair {
    uint64_t key;
    int32_t first;  // -1 once ended outside the step's merge
    int32_t second;
    bool solid;
    // Bit 0: the first side was told of the enter; bit 1: the second side.
    uint8_t told;
  };
  // An overlap found this step.
  struct Candidate {
    uint64_t key;
    uint32_t firstGeneration;
    uint32_t secondGeneration;
    bool solid;
    Vec2 normal;  // from first toward second (solid pairs)
    Vec2 point;
  };
  struct Ended {
    Collider2D* first;
    Collider2D* second;
    bool solid;
    uint8_t told;
  };
  // One callback round, in key order: an enter or stay of pairs_[pair], or an exit.
  struct Event {
    enum class Kind : uint8_t { Enter, Stay, Exit } kind;
    int32_t pair;       // enter, stay
    int32_t candidate;  // enter, stay
    Ended ended;        // exit
  };

  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);
  void addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body);
  void addJoint(FixedJoint2D& joint);
  void removeJoint(FixedJoint2D& joint);

  void moveBodies(float seconds);
  void placeColliders();
  void findPairs();
  void separateSolids();
  void mergePairs();
  void deliver();
  bool live(int32_t slot, uint32_t generation) const {
    const ColliderSlot& s = colliderSlots_[static_cast<size_t>(slot)];
    return s.collider && s.generation == generation;
  }
  Collider2D* colliderAt(int32_t slot) const {
    return colliderSlots_[static_cast<size_t>(slot)].collider;
  }
  Rigidbody2D* bodyOf(int32_t colliderSlot) const;
  void tellEnter(const Candidate& c, bool toFirst);
  static void tellExits(const Ended& ended);

  BroadphaseGrid grid_;
  std::vector<Pair> pairs_;
  std::vector<ColliderSlot> colliderSlots_;
  std::vector<int32_t> freeColliderSlots_;
  std::vector<int32_t> activeColliders_;
  std::vector<BodySlot> bodySlots_;
  std::vector<int32_t> freeBodySlots_;
  std::vector<int32_t> activeBodies_;
  std::vector<FixedJoint2D*> joints_;

  // Per-step scratch, reused.
  std::vector<WorldShape> shapes_;
  std::vector<BroadphaseGrid::Proxy> proxies_;
  std::vector<int32_t> proxySlots_;
  std::vector<uint8_t> proxyFlags_;
  std::vector<uint64_t> overlaps_;
  std::vector<Candidate> candidates_;
  std::vector<uint32_t> order_;
  std::vector<int32_t> bucketStart_;
  std::vector<int32_t> bucketFill_;
  std::vector<Pair> nextPairs_;
  std::vector<Event> events_;
  std::vector<int32_t> pushedBodies_;
  int32_t endedOutsideStep_ = 0;
  uint32_t stepIndex_ = 0;
};

}  // namespace vt
