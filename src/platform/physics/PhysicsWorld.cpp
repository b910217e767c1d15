#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/physics/WorldPose.h"

namespace vt {
namespace {

constexpr uint8_t kTrigger = 1;
constexpr uint8_t kDynamic = 2;

uint64_t keyOf(int32_t lo, int32_t hi) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(lo)) << 32) | static_cast<uint32_t>(hi);
}

// Callbacks go to a side whose collider and object still exist and whose object is active.
bool canReceive(const Collider2D& c) {
  return !c.isDestroyed() && !c.gameObject().isDestroyed() && c.gameObject().activeInHierarchy();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : EngineSystem({FramePhase::FixedStep, FrameRank::kPhysics}) {
  gridBounds_ = {{-kDefaultHalfSize, -kDefaultHalfSize}, {kDefaultHalfSize, kDefaultHalfSize}};
  grid_.configure(gridBounds_.min, gridBounds_.max, kDefaultCell);
}

void PhysicsWorld::sceneUnloading() {
  if (!customGrid_) return;
  setGridBounds({-kDefaultHalfSize, -kDefaultHalfSize}, {kDefaultHalfSize, kDefaultHalfSize},
                kDefaultCell);
  customGrid_ = false;
}

PhysicsWorld::~PhysicsWorld() {
  // The engine tears scenes down before its services, so everything has unregistered; clear
  // what might be left so that no component keeps a slot into a world that is gone.
  for (int32_t s : colliders_.taken()) colliders_[s].collider->slot_ = -1;
  for (int32_t s : bodies_.taken()) bodies_[s].body->slot_ = -1;
  for (FixedJoint2D* j : joints_) j->slot_ = -1;
}

void PhysicsWorld::setGridBounds(Vec2 min, Vec2 max, float cellSize) {
  grid_.configure(min, max, cellSize);
  gridBounds_ = {min, max};
  customGrid_ = true;
  for (int32_t slot : colliders_.taken()) {
    moved_[static_cast<size_t>(slot)] = 1;
    markDirty(slot);
  }
}

Rigidbody2D* PhysicsWorld::nearestBody(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    Rigidbody2D* found = nullptr;
    o->forEachComponent([&found](Component& c) {
      if (found) return;
      auto* body = dynamic_cast<Rigidbody2D*>(&c);
      if (body && body->slot_ >= 0) found = body;
    });
    if (found) return found;
  }
  return nullptr;
}

namespace {

bool sameShape(const WorldShape& a, const WorldShape& b) {
  return a.kind == b.kind && a.center == b.center && a.radius == b.radius &&
         a.halfSize == b.halfSize && a.cosine == b.cosine && a.sine == b.sine &&
         a.axisAligned == b.axisAligned;
}

}  // namespace

// Registration ------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider2D& collider) {
  if (collider.slot_ >= 0) return;
  int32_t slot = colliders_.acquire();
  if (hot_.size() < colliders_.capacity()) {
    hot_.emplace_back();
    moved_.push_back(1);
    changed_.push_back(1);
    wokenFlag_.push_back(0);
    partners_.emplace_back();
    dirty_.push_back(0);
  }
  ColliderSlot& s = colliders_[slot];
  s.collider = &collider;
  s.body = -1;
  s.resolveBody = true;
  GameObject& object = collider.gameObject();
  s.nextOnObject = object.physicsSlot_;
  object.physicsSlot_ = slot;
  for (Transform* t = &object.transform_; t; t = t->parent_) ++t->collidersBelow_;
  hot_[static_cast<size_t>(slot)] = {&collider, {}, 0.0f, -1, false, 0, object.hearsStays()};
  moved_[static_cast<size_t>(slot)] = 1;
  s.chain = 0;
  s.pairs = 0;
  s.fat = {};  // a reused slot must not keep the last collider's box
  s.shape = {};
  collider.slot_ = slot;
  markDirty(slot);
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
  int32_t slot = collider.slot_;
  if (slot < 0) return;
  // End this collider's pairs first (marked, dropped at the next step), so that callbacks
  // below see a consistent list. Exits are told in pair order, as every step tells them.
  std::vector<Ended> ended;
  auto end = [this, &ended](Pair& p) {
    if (p.touching) {
      ended.push_back(endedOf(p));
      --touching_;
    }
    --colliders_[p.first].pairs;
    --colliders_[p.second].pairs;
    p.first = -1;
  };
  if (colliders_[slot].pairs > 0) {
    // The pairs naming it second come before its own run, as pairs are sorted by their lower
    // slot: found from its partners, in key order.
    std::vector<int32_t>& partners = partners_[static_cast<size_t>(slot)];
    std::sort(partners.begin(), partners.end());
    for (int32_t first : partners) end(pairs_[pairIndex(first, slot)]);
    partners.clear();
    auto run = std::lower_bound(pairs_.begin(), pairs_.end(), keyOf(slot, 0),
                                [](const Pair& p, uint64_t key) { return p.key < key; });
    for (; run != pairs_.end() && static_cast<int32_t>(run->key >> 32) == slot; ++run) {
      if (run->first < 0) continue;
      erasePartner(run->second, slot);
      end(*run);
    }
  }
  grid_.remove(slot);
  GameObject& object = collider.gameObject();
  for (int32_t* link = &object.physicsSlot_; *link >= 0; link = &colliders_[*link].nextOnObject) {
    if (*link == slot) {
      *link = colliders_[slot].nextOnObject;
      break;
    }
  }
  for (Transform* t = &object.transform_; t; t = t->parent_) --t->collidersBelow_;
  colliders_[slot].collider = nullptr;
  colliders_.release(slot);
  hot_[static_cast<size_t>(slot)].collider = nullptr;
  collider.slot_ = -1;
  for (const Ended& e : ended) tellExits(e);
}

size_t PhysicsWorld::pairIndex(int32_t first, int32_t second) const {
  auto at = std::lower_bound(pairs_.begin(), pairs_.end(), keyOf(first, second),
                             [](const Pair& p, uint64_t key) { return p.key < key; });
  assert(at != pairs_.end() && at->key == keyOf(first, second) && at->first >= 0 &&
         "a partner names a pair that is not in the list");
  return static_cast<size_t>(at - pairs_.begin());
}

void PhysicsWorld::erasePartner(int32_t second, int32_t first) {
  std::vector<int32_t>& partners = partners_[static_cast<size_t>(second)];
  auto at = std::find(partners.begin(), partners.end(), first);
  assert(at != partners.end() && "a pair missing from its second side's partners");
  *at = partners.back();
  partners.pop_back();
}

void PhysicsWorld::markBelow(const GameObject& object, bool resolveBody) {
  for (int32_t slot = object.physicsSlot_; slot >= 0; slot = colliders_[slot].nextOnObject) {
    if (resolveBody) colliders_[slot].resolveBody = true;
    markDirty(slot);
  }
  // The raw list: this may run inside a destroy that is walking it.
  for (const GameObject* child : object.children_) {
    if (!child->isDestroyed() && child->transform_.collidersBelow_ > 0) {
      markBelow(*child, resolveBody);
    }
  }
}

void PhysicsWorld::addBody(Rigidbody2D& body) {
  if (body.slot_ >= 0) return;
  int32_t slot = bodies_.acquire();
  bodies_[slot].body = &body;
  body.slot_ = slot;
  bodies_[slot].kinematic = body.isKinematic();
  // Colliders on this object or below may now belong to this body.
  markBelow(body.gameObject(), true);
}

void PhysicsWorld::removeBody(Rigidbody2D& body) {
  int32_t slot = body.slot_;
  if (slot < 0) return;
  bodies_[slot].body = nullptr;
  bodies_.release(slot);  // a new generation: colliders that pointed here re-resolve
  body.slot_ = -1;
  markBelow(body.gameObject(), true);
}

void PhysicsWorld::addJoint(FixedJoint2D& joint) {
  if (joint.slot_ >= 0) return;
  joint.slot_ = static_cast<int32_t>(joints_.size());
  joints_.push_back(&joint);
}

void PhysicsWorld::removeJoint(FixedJoint2D& joint) {
  int32_t slot = joint.slot_;
  if (slot < 0) return;
  FixedJoint2D* moved = joints_.back();
  joints_[static_cast<size_t>(slot)] = moved;
  moved->slot_ = slot;
  joints_.pop_back();
  joint.slot_ = -1;
}

// The step ----------------------------------------------------------------------------------

void PhysicsWorld::step(float seconds) {
  ++stepIndex_;
  moveBodies(seconds);
  // Joints do not call out, so placing them cannot change the list under the loop.
  for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->apply();
  placeColliders();
  updatePairs();
  separateSolids();
  deliver();
}

void PhysicsWorld::moveBodies(float seconds) {
  for (int32_t slot : bodies_.taken()) {
    BodySlot& b = bodies_[slot];
    Rigidbody2D& body = *b.body;
    if (body.isKinematic() != b.kinematic) {
      // Its colliders' flags change.
      b.kinematic = body.isKinematic();
      markBelow(body.gameObject(), false);
    }
    body.translate(body.velocity * seconds);
    if (!body.freezeRotation && body.angularVelocity != 0.0f) {
      Transform& t = body.transform();
      t.setLocalRotation(t.localRotation() + body.angularVelocity * seconds);
    }
  }
}

void PhysicsWorld::placeColliders() {
  movedSlots_.clear();
  // What was placed at the last step counts as unchanged again unless placed anew.
  for (int32_t slot : placedSlots_) changed_[static_cast<size_t>(slot)] = 0;
  placedSlots_.clear();
  // The objects whose transforms changed mark the colliders on them and below.
  for (const Ref<GameObject>& ref : movedObjects_) {
    if (GameObject* object = ref.get()) {
      object->transform_.toldPhysics_ = false;
      markBelow(*object, false);
    }
  }
  movedObjects_.clear();
  // Only what changed is placed (organ cells and other resting colliders cost nothing), in
  // slot order.
  std::sort(dirtySlots_.begin(), dirtySlots_.end());
  for (int32_t slot : dirtySlots_) {
    dirty_[static_cast<size_t>(slot)] = 0;
    ColliderSlot& s = colliders_[slot];
    if (!s.collider) continue;  // removed since it was marked
    placedSlots_.push_back(slot);
    HotSlot& hot = hot_[static_cast<size_t>(slot)];
    const Collider2D& collider = *s.collider;
    s.pose = WorldPose::of(collider.transform());
    const WorldPose& pose = s.pose;
    if (pose.chain != s.chain) {
      s.chain = pose.chain;
      s.resolveBody = true;
    }
    if (!s.resolveBody && s.body >= 0 && bodies_.generation(s.body) != s.bodyGeneration) {
      s.resolveBody = true;
    }
    if (s.resolveBody) {
      s.resolveBody = false;
      Rigidbody2D* body = nearestBody(collider.gameObject());
      int32_t now = body ? body->slot_ : -1;
      // Pairs are only sought between different bodies: a new body means new partners.
      if (now != s.body) moved_[static_cast<size_t>(slot)] = 1;
      s.body = now;
      s.bodyGeneration = body ? bodies_.generation(now) : 0;
    }
    uint8_t flags = collider.isTrigger.get() ? kTrigger : 0;
    if (s.body >= 0 && !bodies_[s.body].body->isKinematic()) {
      flags |= kDynamic;
    }
    bool changed = flags != hot.flags || s.body != hot.body;
    WorldShape shape = collider.placeShape(pose);
    changed |= !sameShape(shape, s.shape);
    s.shape = shape;
    changed_[static_cast<size_t>(slot)] = changed;
    hot.flags = flags;
    hot.body = s.body;
    hot.center = s.shape.center;
    hot.circle = s.shape.kind == WorldShape::Kind::Circle;
    hot.radius = s.shape.radius;
    const Bounds2D& b = s.shape.bounds;
    if (!(b.min.x >= s.fat.min.x && b.min.y >= s.fat.min.y && b.max.x <= s.fat.max.x &&
          b.max.y <= s.fat.max.y)) {
      // A tenth of the shape's size (within limits) for colliders on a body: room to move
      // without a new look-up each step, yet few idle pairs in a crowd.
      // Colliders without a body (organ cells) mostly stay put: a tight box keeps the moving
      // crowd around them from holding idle pairs.
      Vec2 extent = b.size();
      float margin =
          s.body < 0 ? 0.0f : std::clamp(0.1f * std::max(extent.x, extent.y), 0.02f, 0.1f);
      s.fat = {b.min - Vec2{margin, margin}, b.max + Vec2{margin, margin}};
      moved_[static_cast<size_t>(slot)] = 1;
    }
    if (moved_[static_cast<size_t>(slot)]) {
      changed_[static_cast<size_t>(slot)] = 1;
      grid_.place(slot, s.fat, s.body);
      movedSlots_.push_back(slot);
    }
  }
  dirtySlots_.clear();
}

void PhysicsWorld::markDirty(int32_t slot) {
  uint8_t& dirty = dirty_[static_cast<size_t>(slot)];
  if (dirty) return;
  dirty = 1;
  dirtySlots_.push_back(slot);
}

void PhysicsWorld::transformMoved(GameObject& object) { movedObjects_.emplace_back(&object); }

void PhysicsWorld::updatePairs() {
  // New fat overlaps of the colliders that moved, in key order.
  found_.clear();
  grid_.forEachNewPair(
      movedSlots_, [this](int32_t slot) { return moved_[static_cast<size_t>(slot)] != 0; },
      [this](int32_t a, int32_t b) { found_.push_back(a < b ? keyOf(a, b) : keyOf(b, a)); });
  // Key order. Slot numbers are small, so a radix sort over the bits in use does it in a few
  // passes: the key's halves are packed together first, then unpacked.
  int slotBits = std::max(1, static_cast<int>(std::bit_width(colliders_.capacity())));
  for (uint64_t& k : found_) k = ((k >> 32) << slotBits) | (k & 0xFFFFFFFFu);
  sorter_.sort(found_, 0, 2 * slotBits);
  uint64_t low = (uint64_t{1} << slotBits) - 1;
  for (uint64_t& k : found_) k = ((k >> slotBits) << 32) | (k & low);

  // One pass over the known pairs and the found ones, both in key order: a pair of two
  // colliders that did not move stays; one with a moved side stays only if found again; found
  // pairs not yet known join. Every pair that stays is tested on the spot.
  nextPairs_.clear();
  events_.clear();
  ended_.clear();
  contacts_.clear();
  auto movedSide = [this](const Pair& p) {
    return (moved_[static_cast<size_t>(p.first)] | moved_[static_cast<size_t>(p.second)]) != 0;
  };
  // The partners of a moved slot are listed anew from the pairs it keeps or gains.
  for (int32_t slot : movedSlots_) partners_[static_cast<size_t>(slot)].clear();
  auto drop = [this](const Pair& p) {
    --colliders_[p.first].pairs;
    --colliders_[p.second].pairs;
    if (!moved_[static_cast<size_t>(p.second)]) erasePartner(p.second, p.first);
    if (!p.touching) return;
    --touching_;
    events_.push_back({Event::Kind::Exit, static_cast<int32_t>(ended_.size()),
                       static_cast<int32_t>(nextPairs_.size())});
    ended_.push_back(endedOf(p));
  };
  auto join = [this](uint64_t key) {
    auto first = static_cast<int32_t>(key >> 32);
    auto second = static_cast<int32_t>(key & 0xFFFFFFFFu);
    ++colliders_[first].pairs;
    ++colliders_[second].pairs;
    partners_[static_cast<size_t>(second)].push_back(first);
    test(Pair{key, first, second, false, false, 0, false}, false);
  };
  size_t i = 0;
  size_t j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (i < pairs_.size() && pairs_[i].first < 0) {
      ++i;  // ended by a removal, already told
      continue;
    }
    if (j == found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j])) {
      const Pair& p = pairs_[i++];
      if (movedSide(p)) {
        drop(p);
      } else {
        test(p, true);
      }
    } else if (i == pairs_.size() || found_[j] < pairs_[i].key) {
      join(found_[j++]);
    } else {
      // Known and found again: a moved side keeps it.
      const Pair& p = pairs_[i++];
      if (moved_[static_cast<size_t>(p.second)]) {
        partners_[static_cast<size_t>(p.second)].push_back(p.first);
      }
      test(p, true);
      ++j;
    }
  }
  pairs_.swap(nextPairs_);
  for (int32_t slot : movedSlots_) moved_[static_cast<size_t>(slot)] = 0;
}

void PhysicsWorld::test(const Pair& in, bool known) {
  // Written in place: changing a copy by bytes and then storing it whole stalls the CPU.
  auto at = static_cast<int32_t>(nextPairs_.size());
  Pair& p = nextPairs_.emplace_back(in);
  p.quiet = false;
  // Tested at the last step with the same shapes, flags and bodies: the outcome stands. A
  // touching solid pair is tested again, as it pushes its bodies apart each step.
  if (known && !(p.touching && p.solid) && !changed_[static_cast<size_t>(p.first)] &&
      !changed_[static_cast<size_t>(p.second)]) {
    if (p.touching) pushStay(p, at);
    return;
  }
  const HotSlot& a = hot_[static_cast<size_t>(p.first)];
  const HotSlot& b = hot_[static_cast<size_t>(p.second)];
  uint8_t flags = a.flags | b.flags;
  bool solid = (flags & kTrigger) == 0;
  // Bodies and flags may have changed since the pair was found.
  bool valid = a.body != b.body && (!solid || (flags & kDynamic) != 0);
  bool overlap = false;
  Vec2 normal;
  float depth = 0.0f;
  if (valid) {
    if (!solid && a.circle && b.circle) {
      // The common case, from the small per-collider record.
      float reach = a.radius + b.radius;
      overlap = (b.center - a.center).squaredLength() < reach * reach;
    } else {
      const WorldShape& sa = colliders_[p.first].shape;
      const WorldShape& sb = colliders_[p.second].shape;
      if (sa.bounds.overlaps(sb.bounds)) {
        overlap =
            solid ? ShapeOverlap::contact(sa, sb, normal, depth) : ShapeOverlap::overlaps(sa, sb);
      }
    }
  }
  if (p.touching && (!overlap || p.solid != solid)) {
    // Ended, or the trigger flag changed under it (then it begins anew below).
    events_.push_back({Event::Kind::Exit, static_cast<int32_t>(ended_.size()), at});
    ended_.push_back(endedOf(p));
    p.touching = false;
    p.told = 0;
    --touching_;
  }
  if (overlap) {
    if (!p.touching) {
      p.touching = true;
      p.solid = solid;
      ++touching_;
      if (solid) {
        events_.push_back({Event::Kind::Collide, static_cast<int32_t>(contacts_.size()), at});
        contacts_.push_back({at, normal, (a.center + b.center) * 0.5f});
      } else {
        events_.push_back({Event::Kind::Enter, at, at});
      }
    } else if (!solid) {
      pushStay(p, at);
    }
    if (solid) pushApart(a.body, b.body, normal, depth);
  }
}

void PhysicsWorld::pushStay(Pair& p, int32_t at) {
  // Most stays have nobody listening on either side: they are only marked, and told after
  // all should a listener be added during this step's callbacks.
  if (hot_[static_cast<size_t>(p.first)].hears || hot_[static_cast<size_t>(p.second)].hears) {
    events_.push_back({Event::Kind::Stay, at, at});
  } else {
    p.quiet = true;
  }
}

void PhysicsWorld::pushApart(int32_t bodyA, int32_t bodyB, Vec2 normal, float depth) {
  auto movable = [this](int32_t body) {
    if (body < 0) return false;
    const Rigidbody2D& rb = *bodies_[body].body;
    return !rb.isKinematic() && !rb.positionFrozen();
  };
  bool m1 = movable(bodyA);
  bool m2 = movable(bodyB);
  if (!m1 && !m2) return;
  float share1 = m1 && m2 ? 0.5f : (m1 ? 1.0f : 0.0f);
  // Pushes are summed per body and applied once all pairs are known.
  auto push = [this](int32_t body, Vec2 by, float d) {
    BodySlot& s = bodies_[body];
    if (s.deepest == 0.0f) pushedBodies_.push_back(body);
    s.correction += by;
    s.deepest = std::max(s.deepest, d);
  };
  if (m1) push(bodyA, normal * (-depth * share1), depth * share1);
  if (m2) push(bodyB, normal * (depth * (1.0f - share1)), depth * (1.0f - share1));
}

void PhysicsWorld::separateSolids() {
  for (int32_t slot : pushedBodies_) {
    BodySlot& b = bodies_[slot];
    Vec2 move = b.correction;
    // Several contacts add up; never move further than the deepest one asks.
    float length = move.length();
    if (length > b.deepest && length > 0.0f) move = move * (b.deepest / length);
    Rigidbody2D& body = *b.body;
    body.translate(move);
    // No bounce: drop the part of the velocity that drives into the contact.
    Vec2 away = move.normalized();
    float into = body.velocity.dot(away);
    if (into < 0.0f) {
      Vec2 cut = away * into;
      if (!body.freezePositionX) body.velocity.x -= cut.x;
      if (!body.freezePositionY) body.velocity.y -= cut.y;
    }
    b.correction = {};
    b.deepest = 0.0f;
  }
  pushedBodies_.clear();
}

Rigidbody2D* PhysicsWorld::bodyOf(int32_t colliderSlot) const {
  const ColliderSlot& s = colliders_[colliderSlot];
  if (s.body < 0) return nullptr;
  return bodies_.current(s.body, s.bodyGeneration) ? bodies_[s.body].body : nullptr;
}

void PhysicsWorld::tellEnter(const Pair& p, const Contact* contact, bool toFirst) {
  int32_t self = toFirst ? p.first : p.second;
  int32_t other = toFirst ? p.second : p.first;
  Collider2D& me = *colliderAt(self);
  Collider2D& them = *colliderAt(other);
  if (!contact) {
    me.gameObject().forEachComponent([&them](Component& k) { k.onTriggerEnter2D(them); });
    return;
  }
  Collision2D hit;
  hit.collider = &them;
  hit.gameObject = &them.gameObject();
  hit.rigidbody = bodyOf(other);
  hit.ownCollider = &me;
  hit.normal = toFirst ? -contact->normal : contact->normal;
  hit.point = contact->point;
  Rigidbody2D* mine = bodyOf(self);
  hit.relativeVelocity =
      (mine ? mine->velocity : Vec2{}) - (hit.rigidbody ? hit.rigidbody->velocity : Vec2{});
  me.gameObject().forEachComponent([&hit](Component& k) { k.onCollisionEnter2D(hit); });
}

void PhysicsWorld::deliver() {
  // A quiet stay has nobody listening on either side. Should a side begin to hear during
  // delivery (a component added, stays resumed), its quiet stays after that point are told in
  // their places.
  if (events_.empty()) return;
  delivering_ = true;
  wokenStays_.clear();
  wokenNext_ = 0;
  for (size_t n = 0; n < events_.size(); ++n) {
    const Event e = events_[n];
    tellWokenBefore(static_cast<size_t>(e.before));
    if (e.kind == Event::Kind::Exit) {
      tellExits(ended_[static_cast<size_t>(e.index)]);
    } else if (e.kind == Event::Kind::Stay) {
      tellStays(pairs_[static_cast<size_t>(e.index)]);
    } else {
      const Contact* contact =
          e.kind == Event::Kind::Collide ? &contacts_[static_cast<size_t>(e.index)] : nullptr;
      // Earlier callbacks may have removed either side; its pairs are then marked ended. The
      // list itself does not move during delivery.
      Pair& p = pairs_[static_cast<size_t>(contact ? contact->pair : e.index)];
      if (p.first >= 0) {
        p.told |= 1;
        tellEnter(p, contact, true);
      }
      if (p.first >= 0) {
        p.told |= 2;
        tellEnter(p, contact, false);
      }
    }
    if (!wokenSlots_.empty()) collectWoken(static_cast<size_t>(e.before));
  }
  tellWokenBefore(pairs_.size());
  delivering_ = false;
  for (int32_t slot : wokenSlots_) wokenFlag_[static_cast<size_t>(slot)] = 0;
  wokenSlots_.clear();
}

void PhysicsWorld::hearingChanged(GameObject& object) {
  const bool hears = object.hearsStays();
  for (int32_t slot = object.physicsSlot_; slot >= 0; slot = colliders_[slot].nextOnObject) {
    hot_[static_cast<size_t>(slot)].hears = hears;
    if (hears && delivering_ && !wokenFlag_[static_cast<size_t>(slot)]) {
      wokenFlag_[static_cast<size_t>(slot)] = 1;
      wokenSlots_.push_back(slot);
    }
  }
}

void PhysicsWorld::collectWoken(size_t from) {
  wokenFound_.clear();
  auto take = [this, from](size_t index) {
    Pair& p = pairs_[index];
    if (index < from || p.first < 0 || !p.quiet) return;
    p.quiet = false;  // collected once
    wokenFound_.push_back(static_cast<int32_t>(index));
  };
  for (int32_t slot : wokenSlots_) {
    wokenFlag_[static_cast<size_t>(slot)] = 0;
    if (colliders_[slot].pairs <= 0) continue;
    // Its pairs as the second side, then its own run.
    for (int32_t first : partners_[static_cast<size_t>(slot)]) take(pairIndex(first, slot));
    auto run = std::lower_bound(pairs_.begin(), pairs_.end(), keyOf(slot, 0),
                                [](const Pair& p, uint64_t key) { return p.key < key; });
    for (; run != pairs_.end() && static_cast<int32_t>(run->key >> 32) == slot; ++run) {
      take(static_cast<size_t>(run - pairs_.begin()));
    }
  }
  wokenSlots_.clear();
  if (wokenFound_.empty()) return;
  std::sort(wokenFound_.begin(), wokenFound_.end());
  // Merged with the ones still to tell.
  wokenStays_.erase(wokenStays_.begin(),
                    wokenStays_.begin() + static_cast<std::ptrdiff_t>(wokenNext_));
  wokenNext_ = 0;
  size_t middle = wokenStays_.size();
  wokenStays_.insert(wokenStays_.end(), wokenFound_.begin(), wokenFound_.end());
  std::inplace_merge(wokenStays_.begin(),
                     wokenStays_.begin() + static_cast<std::ptrdiff_t>(middle),
                     wokenStays_.end());
}

void PhysicsWorld::tellWokenBefore(size_t to) {
  while (wokenNext_ < wokenStays_.size() &&
         static_cast<size_t>(wokenStays_[wokenNext_]) < to) {
    size_t index = static_cast<size_t>(wokenStays_[wokenNext_++]);
    tellStays(pairs_[index]);
    if (!wokenSlots_.empty()) collectWoken(index + 1);
  }
}

void PhysicsWorld::tellStays(Pair& p) {
  if (p.first < 0) return;
  Collider2D& a = *colliderAt(p.first);
  Collider2D& b = *colliderAt(p.second);
  // Only components that listen now are called; most objects have none.
  if (a.gameObject().hearsStays()) {
    a.gameObject().forEachComponent([&b](Component& k) {
      if (k.listensForStays()) k.onTriggerStay2D(b);
    });
    if (p.first < 0) return;
  }
  if (b.gameObject().hearsStays()) {
    b.gameObject().forEachComponent([&a](Component& k) {
      if (k.listensForStays()) k.onTriggerStay2D(a);
    });
  }
}

void PhysicsWorld::tellExits(const Ended& e) {
  if (e.solid) return;
  if ((e.told & 1) && canReceive(*e.first)) {
    Collider2D& other = *e.second;
    e.first->gameObject().forEachComponent([&other](Component& k) { k.onTriggerExit2D(other); });
  }
  if ((e.told & 2) && canReceive(*e.second)) {
    Collider2D& other = *e.first;
    e.second->gameObject().forEachComponent([&other](Component& k) { k.onTriggerExit2D(other); });
  }
}

// Queries -----------------------------------------------------------------------------------

void PhysicsWorld::overlapPointAll(Vec2 point, std::vector<Collider2D*>& out) const {
  out.clear();
  struct Hit {
    float z;
    int id;
    Collider2D* collider;
  };
  std::vector<Hit> hits;
  for (int32_t slot : colliders_.taken()) {
    Collider2D* c = colliders_[slot].collider;
    WorldPose pose = WorldPose::of(c->transform());
    WorldShape shape = c->placeShape(pose);
    if (shape.bounds.contains(point) && ShapeOverlap::contains(shape, point)) {
      hits.push_back({pose.z, c->instanceId(), c});
    }
  }
  std::sort(hits.begin(), hits.end(),
            [](const Hit& a, const Hit& b) { return std::tie(a.z, a.id) < std::tie(b.z, b.id); });
  out.reserve(hits.size());
  for (const Hit& h : hits) out.push_back(h.collider);
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point) const {
  std::vector<Collider2D*> out;
  overlapPointAll(point, out);
  return out;
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point) const {
  std::vector<Collider2D*> out;
  overlapPointAll(point, out);
  return out.empty() ? nullptr : out.front();
}

}  // namespace vt
