#pragma once

#include <cstdint>

#include "platform/core/Vec.h"

namespace vt {

class GameObject;

/// Position (x, y, z), rotation about z in degrees and scale of a game object, local to its
/// parent; world values compose through the parent chain. Lives inside its GameObject.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    changed();
  }
  /// Rotation about z in degrees, relative to the parent.
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    changed();
  }
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) {
    localScale_ = s;
    changed();
  }

  /// World position.
  Vec3 position() const;
  /// Moves the object so that its world position becomes `p`.
  void setPosition(const Vec3& p);
  /// World rotation about z in degrees.
  float rotation() const;
  void setRotation(float degrees);
  /// World scale (product of the chain; rotation does not skew it).
  Vec3 lossyScale() const;

  /// Local point -> world point.
  Vec3 transformPoint(const Vec3& local) const;
  /// World point -> local point.
  Vec3 inverseTransformPoint(const Vec3& world) const;

  /// The parent's transform, or null at the top.
  Transform* parent() const { return parent_; }

  /// Counts changes to the local values and to the parent (wraps after 2^32 changes). With
  /// the versions of its ancestors it tells whether the world values may have moved.
  uint32_t version() const { return version_; }
  /// Records a change made outside the setters (a new parent).
  void touch() { changed(); }
  /// Re-parents the object; keeps its world position, rotation and scale unless told otherwise.
  void setParent(Transform* parent, bool keepWorld = true);

 private:
  struct World {
    Vec3 position;
    float rotation;
    Vec3 scale;
  };
  // The world values, composed from the parent's (kept) ones and kept until a local value
  // here or above changes. A kept transform's ancestors are all kept, so forgetting stops at
  // the first transform that is not.
  const World& world() const;
  void changed() {
    ++version_;
    if (kept_) forget();
    if (collidersBelow_ > 0) tellPhysics();
  }
  void forget() const;
  // Tells the physics world, once per step, that colliders on this object or below moved.
  void tellPhysics();

  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  uint32_t version_ = 0;
  // Mirrors the owner's parent (kept by GameObject), so that walks up the chain stay inline.
  Transform* parent_ = nullptr;
  mutable World world_{};
  mutable bool kept_ = false;
  // Colliders registered with the physics world on this object and below (it keeps the count),
  // and whether this change is already told for the coming step.
  int32_t collidersBelow_ = 0;
  bool toldPhysics_ = false;
  friend class GameObject;
  friend class PhysicsWorld;
  friend class Scene;
};

}  // namespace vt
