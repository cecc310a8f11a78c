#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/services/typesetter.h"
#include "engine/world/material.h"

namespace Engine {

// Everything in one picture, as plain values: two lists that compare equal look the same.
struct DrawList {
  struct Cube {
    Mat4 LocalToWorld;
    int Frame;
    bool Highlighted;
    float Fade;
    bool operator==(const Cube&) const = default;
  };
  struct Particle {
    Vec3 Position;
    float Size, Angle, Opacity;
    int Frame;
    bool operator==(const Particle&) const = default;
  };
  struct CameraView {
    Rect Viewport;  // Pixels.
    Mat4 WorldToCamera, Projection;
    std::vector<Particle> Particles{};
    bool operator==(const CameraView&) const = default;
  };
  // A piece of the interface.
  struct Quad {
    enum class Kind { Box, Glow, Text, Tile };

    Kind Type = Kind::Box;
    Rect Area;  // Canvas units.
    Color Tint = kWhite;
    float Radius = 0;    // Of a box's corners.
    float Outline = 0;   // Above 0, only a box's rim of this width is drawn.
    float Softness = 0;  // Blurs a box's edge over this width, for shadows.
    std::shared_ptr<const TextLayout> Text{};
    std::shared_ptr<const Face> Tile{};
    Affine ToScreen{};
    Rect Clip{};  // Pixels.
    bool operator==(const Quad&) const = default;
  };

  Vec2 ScreenSize{0};
  float CanvasScale = 1;  // Pixels to a canvas unit.
  Color Glow, Deep, Accent;
  bool GlowingBackdrop = false;
  std::shared_ptr<const FaceSheet> Sheet;  // All cubes and particles of a picture share one.
  std::vector<Cube> Cubes;
  std::vector<CameraView> Cameras;
  std::vector<Quad> Quads;  // Back to front.

  bool operator==(const DrawList&) const = default;
};

}  // namespace Engine
