/*
 * Small 2D and 3D float vectors, held and passed by value. The compound operators change the
 * vector in place and return it for chaining; the other operators build a new one. A Vec2 turns
 * into a Vec3 without a cast, and xy() goes back by dropping z.
 */
#pragma once

#include <cmath>

namespace vt {

/// A 2D vector in map units (or pixels, where stated).
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // There is no check for a zero divisor: floats then give infinities or NaN, so callers must rule
  // it out.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares components exactly, without a tolerance, so results of different calculations rarely
  // match.
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  constexpr float squaredLength() const { return x * x + y * y; }
  float length() const { return std::sqrt(squaredLength()); }
  /// This vector scaled to length 1; the zero vector stays zero.
  Vec2 normalized() const {
    // Lengths up to 1e-12 count as zero, which avoids dividing by almost nothing. For example, (3,
    // 4) has length 5 and gives (0.6, 0.8).
    float len = length();
    return len > 1e-12f ? Vec2{x / len, y / len} : Vec2{};
  }
};

/// A 3D vector: x, y on the map plane, z for drawing depth.
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float xIn, float yIn, float zIn = 0.0f) : x(xIn), y(yIn), z(zIn) {}
  constexpr Vec3(Vec2 v, float zIn = 0.0f) : x(v.x), y(v.y), z(zIn) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 xy() const { return {x, y}; }
};

}  // namespace vt
