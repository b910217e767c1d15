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
  // Take this collider's pairs out first, so that callbacks below see a consistent table.
  std::vector<Ended> ended;
  if (colliderSlots_[static_cast<size_t>(slot)].pairs > 0) {
    for (int32_t i = 0; i < pairs_.size() && colliderSlots_[static_cast<size_t>(slot)].pairs > 0;) {
      const ContactPairTable::Record& r = pairs_.at(i);
      if (r.first != slot && r.second != slot) {
        ++i;
        continue;
      }
      ColliderSlot& a = colliderSlots_[static_cast<size_t>(r.first)];
      ColliderSlot& b = colliderSlots_[static_cast<size_t>(r.second)];
      ended.push_back({a.collider, b.collider, r.solid, r.told});
      --a.pairs;
      --b.pairs;
      pairs_.removeAt(i);
    }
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
  // A joint placed by a callback of an earlier joint is fine: joints do not call out.
  for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->apply();
  placeColliders();
  findPairs();
  separateSolids();
  deliverPairs();
  endStalePairs();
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
    p.passive = s.body < 0;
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
  candidates_.clear();
  grid_.forEachPair(proxies_, [this](int32_t i, int32_t j) {
    uint8_t fi = proxyFlags_[static_cast<size_t>(i)];
    uint8_t fj = proxyFlags_[static_cast<size_t>(j)];
    bool solid = ((fi | fj) & kTrigger) == 0;
    if (solid && ((fi | fj) & kDynamic) == 0) return;  // solids need a dynamic body
    const WorldShape& a = shapes_[static_cast<size_t>(i)];
    const WorldShape& b = shapes_[static_cast<size_t>(j)];
    Vec2 normal;
    float depth = 0.0f;
    if (solid ? !ShapeOverlap::contact(a, b, normal, depth) : !ShapeOverlap::overlaps(a, b)) {
      return;
    }
    int32_t si = proxySlots_[static_cast<size_t>(i)];
    int32_t sj = proxySlots_[static_cast<size_t>(j)];
    if (si > sj) {
      std::swap(si, sj);
      normal = -normal;
    }
    Candidate c{si,
                sj,
                colliderSlots_[static_cast<size_t>(si)].generation,
                colliderSlots_[static_cast<size_t>(sj)].generation,
                solid,
                normal,
                {}};
    if (solid) {
      c.point = (a.center + b.center) * 0.5f;
      // Push apart now, remembered per body and applied after all pairs are known.
      const ColliderSlot& cs1 = colliderSlots_[static_cast<size_t>(si)];
      const ColliderSlot& cs2 = colliderSlots_[static_cast<size_t>(sj)];
      auto movable = [this](int32_t body) {
        if (body < 0) return false;
        const Rigidbody2D& rb = *bodySlots_[static_cast<size_t>(body)].body;
        return !rb.isKinematic() && !rb.positionFrozen();
      };
      bool m1 = movable(cs1.body);
      bool m2 = movable(cs2.body);
      if (m1 || m2) {
        float share1 = m1 && m2 ? 0.5f : (m1 ? 1.0f : 0.0f);
        float share2 = 1.0f - share1;
        auto push = [this](int32_t body, Vec2 by, float d) {
          BodySlot& b = bodySlots_[static_cast<size_t>(body)];
          if (b.correction.x == 0.0f && b.correction.y == 0.0f && b.deepest == 0.0f) {
            pushedBodies_.push_back(body);
          }
          b.correction += by;
          b.deepest = std::max(b.deepest, d);
        };
        if (m1) push(cs1.body, normal * (-depth * share1), depth * share1);
        if (m2) push(cs2.body, normal * (depth * share2), depth * share2);
      }
    }
    candidates_.push_back(c);
  });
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

Rigidbody2D* PhysicsWorld::bodyOf(int32_t colliderSlot) const {
  const ColliderSlot& s = colliderSlots_[static_cast<size_t>(colliderSlot)];
  if (s.body < 0) return nullptr;
  const BodySlot& b = bodySlots_[static_cast<size_t>(s.body)];
  return b.generation == s.bodyGeneration ? b.body : nullptr;
}

void PhysicsWorld::tellEnter(int32_t self, int32_t other, const Candidate& c, bool selfIsFirst) {
  Collider2D& me = *colliderSlots_[static_cast<size_t>(self)].collider;
  Collider2D& them = *colliderSlots_[static_cast<size_t>(other)].collider;
  if (!c.solid) {
    me.gameObject().forEachComponent([&them](Component& k) { k.onTriggerEnter2D(them); });
    return;
  }
  Collision2D hit;
  hit.collider = &them;
  hit.gameObject = &them.gameObject();
  hit.rigidbody = bodyOf(other);
  hit.ownCollider = &me;
  hit.normal = selfIsFirst ? -c.normal : c.normal;
  hit.point = c.point;
  Rigidbody2D* mine = bodyOf(self);
  hit.relativeVelocity = (mine ? mine->velocity : Vec2{}) -
                         (hit.rigidbody ? hit.rigidbody->velocity : Vec2{});
  me.gameObject().forEachComponent([&hit](Component& k) { k.onCollisionEnter2D(hit); });
}

void PhysicsWorld::deliverPairs() {
  for (size_t n = 0; n < candidates_.size(); ++n) {
    const Candidate& c = candidates_[n];
    if (!live(c.first, c.firstGeneration) || !live(c.second, c.secondGeneration)) continue;
    uint64_t key = ContactPairTable::keyOf(c.first, c.second);
    int32_t at = pairs_.find(key);
    if (at >= 0 && pairs_.at(at).solid != c.solid) {
      // The trigger flag changed under an existing pair: end it and start it anew.
      const ContactPairTable::Record r = pairs_.at(at);
      Ended ended{colliderSlots_[static_cast<size_t>(r.first)].collider,
                  colliderSlots_[static_cast<size_t>(r.second)].collider, r.solid, r.told};
      --colliderSlots_[static_cast<size_t>(r.first)].pairs;
      --colliderSlots_[static_cast<size_t>(r.second)].pairs;
      pairs_.removeAt(at);
      tellExits(ended);
      if (!live(c.first, c.firstGeneration) || !live(c.second, c.secondGeneration)) continue;
      at = -1;
    }
    if (at >= 0) {
      pairs_.at(at).seenStep = stepIndex_;
      if (c.solid) continue;
      Collider2D& a = *colliderSlots_[static_cast<size_t>(c.first)].collider;
      Collider2D& b = *colliderSlots_[static_cast<size_t>(c.second)].collider;
      a.gameObject().forEachComponent([&b](Component& k) { k.onTriggerStay2D(b); });
      if (!live(c.first, c.firstGeneration) || !live(c.second, c.secondGeneration)) continue;
      b.gameObject().forEachComponent([&a](Component& k) { k.onTriggerStay2D(a); });
      continue;
    }
    ContactPairTable::Record record;
    record.key = key;
    record.first = c.first;
    record.second = c.second;
    record.seenStep = stepIndex_;
    record.solid = c.solid;
    record.told = 1;
    pairs_.insert(record);
    ++colliderSlots_[static_cast<size_t>(c.first)].pairs;
    ++colliderSlots_[static_cast<size_t>(c.second)].pairs;
    tellEnter(c.first, c.second, c, true);
    if (!live(c.first, c.firstGeneration) || !live(c.second, c.secondGeneration)) continue;
    at = pairs_.find(key);
    if (at < 0) continue;
    pairs_.at(at).told |= 2;
    tellEnter(c.second, c.first, c, false);
  }
}

void PhysicsWorld::endStalePairs() {
  ended_.clear();
  for (int32_t i = 0; i < pairs_.size();) {
    const ContactPairTable::Record& r = pairs_.at(i);
    if (r.seenStep == stepIndex_) {
      ++i;
      continue;
    }
    ColliderSlot& a = colliderSlots_[static_cast<size_t>(r.first)];
    ColliderSlot& b = colliderSlots_[static_cast<size_t>(r.second)];
    ended_.push_back({a.collider, b.collider, r.solid, r.told});
    --a.pairs;
    --b.pairs;
    pairs_.removeAt(i);
  }
  for (size_t i = 0; i < ended_.size(); ++i) tellExits(ended_[i]);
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
