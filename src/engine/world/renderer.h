#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/world/material.h"

namespace Engine {

// Draws its object as a unit cube with one face of its material's sheet on all six sides.
class Renderer final : public Listed<Renderer> {
 public:
  std::shared_ptr<Material> SharedMaterial;
  int Frame = 0;
  bool Highlighted = false;  // Lit and framed in the theme's accent.
  float Fade = 0;            // From 0 to 1: how far it has sunk into the background's colour.
};

// What stands behind everything, in the theme's colours. Of the running ones the latest is seen.
class Backdrop final : public Listed<Backdrop> {
 public:
  enum class Style { Plain, Glow };
  explicit Backdrop(Style style) : Look(style) {}

  Style Look;
};

}  // namespace Engine
