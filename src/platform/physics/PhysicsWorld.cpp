#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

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

bool isInside(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

template <class T>
void removeDense(std::vector<int32_t>& dense, int32_t at, T& slots) {
  int32_t moved = dense.back();
  dense[static_cast<size_t>(at)] = moved;
  slots[static_cast<size_t>(moved)].dense = at;
  dense.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld() { grid_.configure({-20.0f, -40.0f}, {20.0f, 40.0f}, 0.5f); }

PhysicsWorld::~PhysicsWorld() {
  // The engine tears scenes down before its services, so everything has unregistered; clear
  // what might be left so that no component keeps a slot into a world that is gone.
  for (int32_t s : activeColliders_) colliderSlots_[static_cast<size_t>(s)].collider->slot_ = -1;
  for (int32_t s : activeBodies_) bodySlots_[static_cast<size_t>(s)].body->slot_ = -1;
  for (FixedJoint2D* j : joints_) j->slot_ = -1;
}

void PhysicsWorld::setGridBounds(Vec2 min, Vec2 max, float cellSize) {
  grid_.configure(min, max, cellSize);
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

// Registration ------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider2D& collider) {
  if (collider.slot_ >= 0) return;
  int32_t slot;
  if (!freeColliderSlots_.empty()) {
    slot = freeColliderSlots_.back();
    freeColliderSlots_.pop_back();
  } else {
    slot = static_cast<int32_t>(colliderSlots_.size());
    colliderSlots_.emplace_back();
  }
  ColliderSlot& s = colliderSlots_[static_cast<size_t>(slot)];
  s.collider = &collider;
  s.body = -1;
  s.resolveBody = true;
  s.chain = 0;
  s.pairs = 0;
  s.dense = static_cast<int32_t>(activeColliders_.size());
  activeColliders_.push_back(slot);
  collider.slot_ = slot;
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
  int32_t slot = collider.slot_;
  if (slot < 0) return;
  // End this collider's pairs first (marked, dropped at the next merge), so that callbacks
  // below see a consistent list.
  std::vector<Ended> ended;
  for (size_t i = 0; i < pairs_.size() && colliderSlots_[static_cast<size_t>(slot)].pairs > 0; ++i) {
    Pair& p = pairs_[i];
    if (p.first < 0 || (p.first != slot && p.second != slot)) continue;
    ColliderSlot& a = colliderSlots_[static_cast<size_t>(p.first)];
    ColliderSlot& b = colliderSlots_[static_cast<size_t>(p.second)];
    ended.push_back({a.collider, b.collider, p.solid, p.told});
    --a.pairs;
    --b.pairs;
    p.first = -1;
    ++endedOutsideStep_;
  }
  ColliderSlot& s = colliderSlots_[static_cast<size_t>(slot)];
  removeDense(activeColliders_, s.dense, colliderSlots_);
  s.collider = nullptr;
  s.dense = -1;
  ++s.generation;
  freeColliderSlots_.push_back(slot);
  collider.slot_ = -1;
  for (const Ended& e : ended) tellExits(e);
}

size_t PhysicsWorld::pairCount() const {
  return pairs_.size() - static_cast<size_t>(endedOutsideStep_);
}

void PhysicsWorld::addBody(Rigidbody2D& body) {
  if (body.slot_ >= 0) return;
  int32_t slot;
  if (!freeBodySlots_.empty()) {
    slot = freeBodySlots_.back();
    freeBodySlots_.pop_back();
  } else {
    slot = static_cast<int32_t>(bodySlots_.size());
    bodySlots_.emplace_back();
  }
  BodySlot& s = bodySlots_[static_cast<size_t>(slot)];
  s.body = &body;
  s.dense = static_cast<int32_t>(activeBodies_.size());
  s.correction = {};
  s.deepest = 0.0f;
  activeBodies_.push_back(slot);
  body.slot_ = slot;
  // Colliders on this object or below may now belong to this body.
  for (int32_t c : activeColliders_) {
    ColliderSlot& cs = colliderSlots_[static_cast<size_t>(c)];
    if (isInside(cs.collider->gameObject(), body.gameObject())) cs.resolveBody = true;
  }
}

void PhysicsWorld::removeBody(Rigidbody2D& body) {
  int32_t slot = body.slot_;
  if (slot < 0) return;
  BodySlot& s = bodySlots_[static_cast<size_t>(slot)];
  removeDense(activeBodies_, s.dense, bodySlots_);
  s.body = nullptr;
  s.dense = -1;
  ++s.generation;  // colliders that pointed here re-resolve at the next step
  freeBodySlots_.push_back(slot);
  body.slot_ = -1;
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
  findPairs();
  separateSolids();
  mergePairs();
  deliver();
}

void PhysicsWorld::moveBodies(float seconds) {
  for (int32_t slot : activeBodies_) {
    Rigidbody2D& body = *bodySlots_[static_cast<size_t>(slot)].body;
    body.translate(body.velocity * seconds);
    if (!body.freezeRotation && body.angularVelocity != 0.0f) {
      Transform& t = body.transform();
      t.setLocalRotation(t.localRotation() + body.angularVelocity * seconds);
    }
  }
}

void PhysicsWorld::placeColliders() {
  size_t n = activeColliders_.size();
  shapes_.resize(n);
  proxies_.resize(n);
  proxySlots_.resize(n);
  proxyFlags_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    int32_t slot = activeColliders_[i];
    ColliderSlot& s = colliderSlots_[static_cast<size_t>(slot)];
    const Collider2D& collider = *s.collider;
    WorldPose pose = WorldPose::of(collider.transform());
    if (pose.chain != s.chain) {
      s.chain = pose.chain;
      s.resolveBody = true;
    }
    if (!s.resolveBody && s.body >= 0 &&
        bodySlots_[static_cast<size_t>(s.body)].generation != s.bodyGeneration) {
      s.resolveBody = true;
    }
    if (s.resolveBody) {
      s.resolveBody = false;
      Rigidbody2D* body = nearestBody(collider.gameObject());
      s.body = body ? body->slot_ : -1;
      s.bodyGeneration = body ? bodySlots_[static_cast<size_t>(s.body)].generation : 0;
    }
    shapes_[i] = collider.placeShape(pose);
    BroadphaseGrid::Proxy& p = proxies_[i];
    p.bounds = shapes_[i].bounds;
    p.group = s.body;
    uint8_t flags = collider.isTrigger ? kTrigger : 0;
    if (s.body >= 0 && !bodySlots_[static_cast<size_t>(s.body)].body->isKinematic()) {
      flags |= kDynamic;
    }
    proxyFlags_[i] = flags;
    proxySlots_[i] = slot;
  }
  grid_.build(proxies_);
}

void PhysicsWorld::findPairs() {
  overlaps_.clear();
  grid_.forEachPair([this](int32_t i, int32_t j) {
    overlaps_.push_back((static_cast<uint64_t>(i) << 32) | static_cast<uint32_t>(j));
  });

  candidates_.clear();
  for (uint64_t packed : overlaps_) {
    auto i = static_cast<size_t>(packed >> 32);
    auto j = static_cast<size_t>(packed & 0xFFFFFFFFu);
    uint8_t flags = proxyFlags_[i] | proxyFlags_[j];
    bool solid = (flags & kTrigger) == 0;
    if (solid && (flags & kDynamic) == 0) continue;  // solids need a dynamic body
    const WorldShape& a = shapes_[i];
    const WorldShape& b = shapes_[j];
    Vec2 normal;
    float depth = 0.0f;
    if (!solid && a.kind == WorldShape::Kind::Circle && b.kind == WorldShape::Kind::Circle) {
      // The common case, kept inline.
      float reach = a.radius + b.radius;
      if ((b.center - a.center).squaredLength() >= reach * reach) continue;
    } else if (solid ? !ShapeOverlap::contact(a, b, normal, depth)
                     : !ShapeOverlap::overlaps(a, b)) {
      continue;
    }
    int32_t si = proxySlots_[i];
    int32_t sj = proxySlots_[j];
    if (si > sj) {
      std::swap(si, sj);
      normal = -normal;
    }
    const ColliderSlot& first = colliderSlots_[static_cast<size_t>(si)];
    const ColliderSlot& second = colliderSlots_[static_cast<size_t>(sj)];
    Candidate c{keyOf(si, sj), first.generation, second.generation, solid, normal,
                (a.center + b.center) * 0.5f};
    candidates_.push_back(c);
    if (!solid) continue;
    // Pushes are summed per body and applied once all pairs are known.
    auto movable = [this](int32_t body) {
      if (body < 0) return false;
      const Rigidbody2D& rb = *bodySlots_[static_cast<size_t>(body)].body;
      return !rb.isKinematic() && !rb.positionFrozen();
    };
    bool m1 = movable(first.body);
    bool m2 = movable(second.body);
    if (!m1 && !m2) continue;
    float share1 = m1 && m2 ? 0.5f : (m1 ? 1.0f : 0.0f);
    auto push = [this](int32_t body, Vec2 by, float d) {
      BodySlot& b = bodySlots_[static_cast<size_t>(body)];
      if (b.deepest == 0.0f) pushedBodies_.push_back(body);
      b.correction += by;
      b.deepest = std::max(b.deepest, d);
    };
    if (m1) push(first.body, normal * (-depth * share1), depth * share1);
    if (m2) push(second.body, normal * (depth * (1.0f - share1)), depth * (1.0f - share1));
  }

  // Key order: a counting sort on the first slot, then the few pairs of each first slot by
  // their second slot.
  size_t slots = colliderSlots_.size();
  bucketStart_.assign(slots + 1, 0);
  for (const Candidate& c : candidates_) ++bucketStart_[static_cast<size_t>(c.key >> 32) + 1];
  for (size_t k = 1; k <= slots; ++k) bucketStart_[k] += bucketStart_[k - 1];
  order_.resize(candidates_.size());
  bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (size_t n = 0; n < candidates_.size(); ++n) {
    size_t first = static_cast<size_t>(candidates_[n].key >> 32);
    order_[static_cast<size_t>(bucketFill_[first]++)] = static_cast<uint32_t>(n);
  }
  for (size_t k = 0; k < slots; ++k) {
    auto begin = order_.begin() + bucketStart_[k];
    auto end = order_.begin() + bucketStart_[k + 1];
    for (auto it = begin + (begin != end); it < end; ++it) {
      uint32_t moving = *it;
      uint64_t key = candidates_[moving].key;
      auto hole = it;
      for (; hole != begin && candidates_[*(hole - 1)].key > key; --hole) *hole = *(hole - 1);
      *hole = moving;
    }
  }
}

void PhysicsWorld::separateSolids() {
  for (int32_t slot : pushedBodies_) {
    BodySlot& b = bodySlots_[static_cast<size_t>(slot)];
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

void PhysicsWorld::mergePairs() {
  // Both lists are in key order: one pass tells which pairs begin, go on and end.
  nextPairs_.clear();
  events_.clear();
  size_t i = 0;
  size_t j = 0;
  auto endOld = [this](const Pair& p) {
    ColliderSlot& a = colliderSlots_[static_cast<size_t>(p.first)];
    ColliderSlot& b = colliderSlots_[static_cast<size_t>(p.second)];
    --a.pairs;
    --b.pairs;
    Event e{Event::Kind::Exit, -1, -1, {a.collider, b.collider, p.solid, p.told}};
    events_.push_back(e);
  };
  auto begin = [this](size_t n) {
    const Candidate& c = candidates_[n];
    auto first = static_cast<int32_t>(c.key >> 32);
    auto second = static_cast<int32_t>(c.key & 0xFFFFFFFFu);
    ++colliderSlots_[static_cast<size_t>(first)].pairs;
    ++colliderSlots_[static_cast<size_t>(second)].pairs;
    events_.push_back({Event::Kind::Enter, static_cast<int32_t>(nextPairs_.size()),
                       static_cast<int32_t>(n), {}});
    nextPairs_.push_back({c.key, first, second, c.solid, 0});
  };
  while (i < pairs_.size() || j < order_.size()) {
    if (i < pairs_.size() && pairs_[i].first < 0) {
      ++i;  // ended outside the step, already told
      continue;
    }
    size_t n = j < order_.size() ? order_[j] : 0;
    if (j == order_.size() || (i < pairs_.size() && pairs_[i].key < candidates_[n].key)) {
      endOld(pairs_[i++]);
    } else if (i == pairs_.size() || candidates_[n].key < pairs_[i].key) {
      begin(n);
      ++j;
    } else {
      const Pair& old = pairs_[i++];
      ++j;
      if (old.solid != candidates_[n].solid) {
        // The trigger flag changed under the pair: end it and begin it anew.
        endOld(old);
        begin(n);
        continue;
      }
      if (!old.solid) {
        events_.push_back({Event::Kind::Stay, static_cast<int32_t>(nextPairs_.size()),
                           static_cast<int32_t>(n), {}});
      }
      nextPairs_.push_back(old);
    }
  }
  pairs_.swap(nextPairs_);
  endedOutsideStep_ = 0;
}

Rigidbody2D* PhysicsWorld::bodyOf(int32_t colliderSlot) const {
  const ColliderSlot& s = colliderSlots_[static_cast<size_t>(colliderSlot)];
  if (s.body < 0) return nullptr;
  const BodySlot& b = bodySlots_[static_cast<size_t>(s.body)];
  return b.generation == s.bodyGeneration ? b.body : nullptr;
}

void PhysicsWorld::tellEnter(const Candidate& c, bool toFirst) {
  auto first = static_cast<int32_t>(c.key >> 32);
  auto second = static_cast<int32_t>(c.key & 0xFFFFFFFFu);
  int32_t self = toFirst ? first : second;
  int32_t other = toFirst ? second : first;
  Collider2D& me = *colliderAt(self);
  Collider2D& them = *colliderAt(other);
  if (!c.solid) {
    me.gameObject().forEachComponent([&them](Component& k) { k.onTriggerEnter2D(them); });
    return;
  }
  Collision2D hit;
  hit.collider = &them;
  hit.gameObject = &them.gameObject();
  hit.rigidbody = bodyOf(other);
  hit.ownCollider = &me;
  hit.normal = toFirst ? -c.normal : c.normal;
  hit.point = c.point;
  Rigidbody2D* mine = bodyOf(self);
  hit.relativeVelocity = (mine ? mine->velocity : Vec2{}) -
                         (hit.rigidbody ? hit.rigidbody->velocity : Vec2{});
  me.gameObject().forEachComponent([&hit](Component& k) { k.onCollisionEnter2D(hit); });
}

void PhysicsWorld::deliver() {
  for (size_t n = 0; n < events_.size(); ++n) {
    const Event& e = events_[n];
    if (e.kind == Event::Kind::Exit) {
      tellExits(e.ended);
      continue;
    }
    const Candidate& c = candidates_[static_cast<size_t>(e.candidate)];
    auto first = static_cast<int32_t>(c.key >> 32);
    auto second = static_cast<int32_t>(c.key & 0xFFFFFFFFu);
    // Earlier callbacks may have removed either side (its pair is then marked ended).
    auto bothLive = [&] {
      return live(first, c.firstGeneration) && live(second, c.secondGeneration) &&
             pairs_[static_cast<size_t>(e.pair)].first >= 0;
    };
    if (!bothLive()) continue;
    if (e.kind == Event::Kind::Enter) {
      pairs_[static_cast<size_t>(e.pair)].told |= 1;
      tellEnter(c, true);
      if (!bothLive()) continue;
      pairs_[static_cast<size_t>(e.pair)].told |= 2;
      tellEnter(c, false);
      continue;
    }
    Collider2D& a = *colliderAt(first);
    Collider2D& b = *colliderAt(second);
    a.gameObject().forEachComponent([&b](Component& k) { k.onTriggerStay2D(b); });
    if (!bothLive()) continue;
    b.gameObject().forEachComponent([&a](Component& k) { k.onTriggerStay2D(a); });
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
  for (int32_t slot : activeColliders_) {
    Collider2D* c = colliderSlots_[static_cast<size_t>(slot)].collider;
    WorldPose pose = WorldPose::of(c->transform());
    WorldShape shape = c->placeShape(pose);
    if (shape.bounds.contains(point) && ShapeOverlap::contains(shape, point)) {
      hits.push_back({pose.z, c->instanceId(), c});
    }
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::tie(a.z, a.id) < std::tie(b.z, b.id);
  });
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
