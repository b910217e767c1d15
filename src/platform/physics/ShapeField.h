#pragma once

namespace vt {

class Collider2D;

/// A collider's shape setting (offset, radius, size, trigger flag): it reads as its value, and
/// every assignment tells the physics world to place the collider again at the next step, so
/// colliders that change nothing cost nothing per step. Assign whole values.
template <class T>
class ShapeField {
 public:
  ShapeField(Collider2D& owner, const T& value) : owner_(&owner), value_(value) {}
  ShapeField(const ShapeField&) = delete;
  ShapeField& operator=(const ShapeField& other) { return *this = other.value_; }
  ShapeField& operator=(const T& value) {
    value_ = value;
    changed(*owner_);
    return *this;
  }
  template <class U>
  ShapeField& operator*=(const U& factor) {
    return *this = value_ * factor;
  }
  template <class U>
  ShapeField& operator+=(const U& by) {
    return *this = value_ + by;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }

 private:
  // Defined with Collider2D: marks it for placing.
  static void changed(Collider2D& owner);
  Collider2D* owner_;
  T value_;
};

}  // namespace vt
