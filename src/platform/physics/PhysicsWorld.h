#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/SlotPool.h"
#include "platform/core/Vec.h"
#include "platform/physics/BroadphaseGrid.h"
#include "platform/physics/RadixSorter.h"
#include "platform/physics/WorldPose.h"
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
/// transform, the colliders that left their fat box (shape plus a margin of a tenth of its
/// size, 0.02 to 0.1 units, none for a collider without a body) look for new partners
/// in the grid, every pair of overlapping fat boxes is tested exactly, dynamic bodies are
/// pushed out of solid colliders, then callbacks are delivered to the components of each
/// collider's own object. Nothing is allocated per step once the lists have grown.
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
  /// An empty world over the battle map bounds.
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The engine's physics step.
  void fixedStep(float step) override { this->step(step); }

  /// Runs one step of `seconds` of scaled time (the engine calls this; tests may too).
  void step(float seconds);

  /// Sets the broadphase grid to cover [min, max] with fine cells of `cellSize` world units.
  /// A scene gives its map's bounds when it is built; they hold until the scene goes, and then
  /// the default field (kDefaultHalfSize around the origin) comes back. Shapes outside the grid
  /// still meet, only slower.
  void setGridBounds(Vec2 min, Vec2 max, float cellSize);
  /// The rectangle the broadphase grid covers now.
  const Bounds2D& gridBounds() const { return gridBounds_; }
  /// Half the side of the default grid, and its cell size, in world units.
  static constexpr float kDefaultHalfSize = 32.0f;
  static constexpr float kDefaultCell = 0.5f;
  /// Back to the default grid when the scene that set its own goes.
  void sceneUnloading() override;

  /// Every registered collider that contains `point` (inside or on its edge), placed from the
  /// transforms as they are now, ordered by world z ascending (nearest the camera first), then
  /// by creation order. Written into `out` (cleared first). Pointers valid during this frame.
  void overlapPointAll(Vec2 point, std::vector<Collider2D*>& out) const;
  /// As above, returning a new list.
  std::vector<Collider2D*> overlapPointAll(Vec2 point) const;
  /// The first collider of overlapPointAll, or null.
  Collider2D* overlapPoint(Vec2 point) const;

  /// Registered colliders.
  size_t colliderCount() const { return colliders_.size(); }
  /// Registered bodies.
  size_t bodyCount() const { return bodies_.size(); }
  /// Registered joints.
  size_t jointCount() const { return joints_.size(); }
  /// Pairs whose shapes overlapped at the last step.
  size_t pairCount() const { return static_cast<size_t>(touching_); }
  /// Colliders placed at the last step: those that changed (moved, were added, had a shape
  /// setting or body change); resting ones are not looked at.
  size_t placedCount() const { return placedSlots_.size(); }
  /// Steps run so far.
  uint32_t stepCount() const { return stepIndex_; }

  /// The nearest registered (enabled, active) body on `object` or up its parent chain.
  static Rigidbody2D* nearestBody(const GameObject& object);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class FixedJoint2D;
  friend class GameObject;
  friend class Transform;

  struct ColliderSlot {
    Collider2D* collider = nullptr;
    int32_t body = -1;
    uint32_t bodyGeneration = 0;
    uint64_t chain = 0;
    bool resolveBody = true;
    // Pair records naming this slot.
    int32_t pairs = 0;
    // The next collider of the same object, -1 at the end.
    int32_t nextOnObject = -1;
    WorldShape shape;
    Bounds2D fat;
    // The pose the shape was last placed from.
    WorldPose pose;
  };
  // What the pair pass reads of each collider every step, kept small and apart from the rest.
  struct HotSlot {
    Collider2D* collider = nullptr;
    Vec2 center;
    float radius = 0.0f;  // circles only
    int32_t body = -1;
    bool circle = false;
    uint8_t flags = 0;
    // Something on its object listens for trigger stays (as of placing).
    bool hears = false;
  };
  struct BodySlot {
    Rigidbody2D* body = nullptr;
    // The kinematic flag its colliders were placed with.
    bool kinematic = false;
    Vec2 correction;
    float deepest = 0.0f;
  };
  // Two colliders whose fat boxes overlap, kept sorted by key; `touching` when their shapes
  // overlapped at the last step.
  struct Pair {
    uint64_t key;
    int32_t first;  // -1 once ended by a removal (dropped at the next step)
    int32_t second;
    bool touching;
    bool solid;
    // Bit 0: the first side was told of the enter; bit 1: the second side.
    uint8_t told;
    // A trigger stay this step that neither side listened for when the pair was tested.
    bool quiet;
  };
  struct Ended {
    Collider2D* first;
    Collider2D* second;
    bool solid;
    uint8_t told;
  };
  // One callback round, in key order: a trigger enter or stay of pairs_[index], a collision
  // enter of contacts_[index], or the exit ended_[index].
  struct Event {
    enum class Kind : uint8_t { Enter, Stay, Collide, Exit } kind;
    int32_t index;
    // Pairs of this step's list before this event in key order.
    int32_t before;
  };
  struct Contact {
    int32_t pair;
    Vec2 normal;  // from first toward second
    Vec2 point;
  };

  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);
  void addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body);
  void addJoint(FixedJoint2D& joint);
  void removeJoint(FixedJoint2D& joint);
  // The index in pairs_ of the live pair (first, second).
  size_t pairIndex(int32_t first, int32_t second) const;
  // Takes `first` off the partners of `second`.
  void erasePartner(int32_t second, int32_t first);
  // Marks every registered collider on `object` or below for placing (and, with
  // `resolveBody`, to look for its body again).
  void markBelow(const GameObject& object, bool resolveBody);
  // Marks a collider for placing at the next step.
  void markDirty(int32_t slot);
  // A transform with colliders on it or below changed (once per step per object).
  void transformMoved(GameObject& object);

  void moveBodies(float seconds);
  void placeColliders();
  void updatePairs();
  void test(const Pair& pair, bool known);
  void separateSolids();
  void deliver();
  void pushStay(Pair& pair, int32_t at);
  void tellStays(Pair& pair);
  // Something on `object` started or stopped hearing stays.
  void hearingChanged(GameObject& object);
  // The quiet stays at `from` or later of the colliders that began to hear during delivery
  // join the stays still to tell, in pair order.
  void collectWoken(size_t from);
  // Tells the collected stays of pairs before `to`.
  void tellWokenBefore(size_t to);
  void pushApart(int32_t bodyA, int32_t bodyB, Vec2 normal, float depth);
  Collider2D* colliderAt(int32_t slot) const { return hot_[static_cast<size_t>(slot)].collider; }
  Ended endedOf(const Pair& p) const {
    return {colliderAt(p.first), colliderAt(p.second), p.solid, p.told};
  }
  Rigidbody2D* bodyOf(int32_t colliderSlot) const;
  void tellEnter(const Pair& pair, const Contact* contact, bool toFirst);
  static void tellExits(const Ended& ended);

  BroadphaseGrid grid_;
  std::vector<Pair> pairs_;
  int32_t touching_ = 0;
  SlotPool<ColliderSlot> colliders_;
  std::vector<HotSlot> hot_;
  // Per slot: look for new partners at this step (new, left its fat box, or changed body).
  std::vector<uint8_t> moved_;
  // Per slot: its shape, flags or body differ from the last step (a known pair of two
  // unchanged colliders keeps its last outcome without a test).
  std::vector<uint8_t> changed_;
  SlotPool<BodySlot> bodies_;
  std::vector<FixedJoint2D*> joints_;

  // Colliders to place at the next step (flagged per slot), those placed at the last one, and
  // the objects whose transforms changed since.
  std::vector<uint8_t> dirty_;
  std::vector<int32_t> dirtySlots_;
  std::vector<int32_t> placedSlots_;
  std::vector<Ref<GameObject>> movedObjects_;

  // Per-step scratch, reused.
  std::vector<int32_t> movedSlots_;
  std::vector<uint64_t> found_;
  RadixSorter sorter_;
  std::vector<Pair> nextPairs_;
  std::vector<Event> events_;
  std::vector<Ended> ended_;
  std::vector<Contact> contacts_;
  std::vector<int32_t> pushedBodies_;
  // During delivery: colliders that began to hear (flagged per slot), and the quiet stays of
  // theirs still to tell, in pair order from `wokenNext_`.
  bool delivering_ = false;
  std::vector<int32_t> wokenSlots_;
  std::vector<uint8_t> wokenFlag_;
  std::vector<int32_t> wokenStays_;
  std::vector<int32_t> wokenFound_;
  size_t wokenNext_ = 0;
  // Per slot: the lower slots of the live pairs naming it as their second side (unordered),
  // kept up by the pair pass and by removals, so that a removal finds its pairs directly.
  std::vector<std::vector<int32_t>> partners_;
  uint32_t stepIndex_ = 0;
  bool customGrid_ = false;
  Bounds2D gridBounds_;
};

}  // namespace vt
