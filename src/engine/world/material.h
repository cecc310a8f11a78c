#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// One side of a cube: a rounded, tinted tile with a picture on it.
struct Face {
  std::string Picture;  // A glyph.
  std::string Index{};  // A playing card's "A" to "K", drawn large beside the picture; mostly empty.
  Color Tint = kWhite;
  Color Ink = kBlack;  // For the index, and for a picture that has no colours of its own.
};

// The pictures of one texture sheet.
struct FaceSheet {
  static constexpr int kFrames = 64;
  std::vector<Face> Faces;
};

struct Texture3D {
  enum class Wrap { Clamp, Repeat };
  enum class Filter { Point, Bilinear };

  std::string Name;
  int Size = 0;  // Texels along each edge.
  Wrap WrapMode = Wrap::Clamp;
  Filter FilterMode = Filter::Point;
  std::vector<std::vector<std::uint8_t>> Levels{};  // RGB, x fastest; each level has half the edge.

  // Takes Size³ colours as the first level and computes the smaller ones.
  void SetColors(const std::vector<Color>& colors);
};

struct Material {
  std::shared_ptr<const FaceSheet> Sheet;
  std::map<std::string, std::shared_ptr<const Texture3D>> Textures{};  // By property name.
};

}  // namespace Engine
