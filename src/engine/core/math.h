#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/geometric.hpp>

// Space is left-handed: x right, y up, a camera looks along +z. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;  // Indexed [column][row].

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline const Quat kNoRotation{1, 0, 0, 0};

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
// A triangle wave that rises from 0 to `length` and falls back.
float PingPong(float time, float length);

// Measured from its lower left corner.
struct Rect {
  float X = 0, Y = 0, Width = 0, Height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2.f, center + size / 2.f); }

  Vec2 Min() const { return {X, Y}; }
  Vec2 Max() const { return {X + Width, Y + Height}; }
  Vec2 Size() const { return {Width, Height}; }
  Vec2 Center() const { return At({0.5f, 0.5f}); }
  Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// sRGB, from 0 to 1, not premultiplied.
struct Color {
  float R = 0, G = 0, B = 0, A = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color operator*(Color c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Mix(Color a, Color b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

// A flat transformation: where the origin goes, and where a step along each axis goes.
struct Affine {
  Vec2 Origin{0, 0}, XAxis{1, 0}, YAxis{0, 1};

  Vec2 operator()(Vec2 p) const { return Origin + XAxis * p.x + YAxis * p.y; }
  Rect BoundsOf(const Rect& rect) const;
  Vec2 Undo(Vec2 p) const;
  // This transformation applied after `inner`.
  Affine After(const Affine& inner) const;
  bool operator==(const Affine&) const = default;
};

enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutCubic, InOutSine, OutBack };

// Maps a progress from 0 to 1 along the curve.
float Eased(Ease ease, float progress);

}  // namespace Engine
