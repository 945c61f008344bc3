/*
 * Builds rotations from an axis and angle, Euler angles or a facing direction, then combines them
 * and applies them to vectors. Products read right to left: in a * b, b acts first. Applying and
 * inverting assume unit length, which nothing here restores after a product.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector3.h"

namespace eng {

// Unit rotation; Euler angles are in degrees, applied Z, then X, then Y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.normalized();
    float half = degrees * 0.5f * kDegToRad;
    float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
  }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

  // The rotation that turns +z toward `forward` with +y as near `up` as it can be.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up()) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) r = Vector3::Cross(Vector3::right(), f).normalized();  // up parallel to forward
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch divides by four times the component it takes from the diagonal, and the tests
    // choose one well away from zero. Facing (0, 0, -1) gives r = (-1, 0, 0) and u = (0, 1, 0), so
    // trace is -1, the third branch has s = 4, and the result is (0, 1, 0, 0), a half turn about
    // y.
    if (trace > 0) {
      float s = std::sqrt(trace + 1.0f) * 2;
      q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
      float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
      q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
      float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
      q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
      float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
      q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
  }

  constexpr Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // For a unit quaternion this equals q * v * inverse(q), at the cost of two cross products.
  constexpr Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // q and -q are the same rotation, hence the absolute value. The default eps accepts rotations up
  // to about 1.6 degrees apart.
  bool ApproximatelyEquals(const Quaternion& q, float eps = 1e-4f) const {
    float d = std::fabs(x * q.x + y * q.y + z * q.z + w * q.w);
    return d > 1.0f - eps;
  }

  static constexpr float kDegToRad = 3.14159265358979f / 180.0f;
};

}  // namespace eng
