#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/world/material.h"

namespace Brevmoor::Common {

namespace Perlin {

// Ken Perlin's improved noise: about -1 to 1, and 0 at whole coordinates.
float Noise(float x, float y, float z);
// Repeats with the periods w, h and d.
float TileableNoise3(float x, float y, float z, float w, float h, float d);
// Sums the octaves from `freq` down to 1; there is always at least one.
float TileableTurbulence3(float x, float y, float z, float w, float h, float d, float freq);

}  // namespace Perlin

// A grey, cubic noise texture without seams.
class Noise3D {
 public:
  void Create(int size, int smoothness);
  std::shared_ptr<const Engine::Texture3D> Get() const { return m_3DTex; }

 private:
  std::shared_ptr<Engine::Texture3D> m_3DTex;
};

// Makes one noise texture and gives it to all its materials.
class SharedNoise3D final : public Engine::Component {
 public:
  std::vector<std::shared_ptr<Engine::Material>> Materials;

 private:
  void OnCreate() override;

  Noise3D noise;
};

}  // namespace Brevmoor::Common
