#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/world/material.h"

namespace Engine {

struct FloatRange {
  float Min = 0, Max = 0;
};

// One burst of small pictures. It goes off on its first frame, so it can be adjusted after it is made,
// and destroys its object when the last picture has faded.
class ParticleSystem final : public Listed<ParticleSystem> {
 public:
  struct Particle {
    Vec3 Position;
    float Size;
    float Angle;  // Degrees.
    float Opacity;
  };

  std::shared_ptr<Material> SharedMaterial;
  float StartFrame = 0;  // The picture, as a fraction of the sheet's frames.
  int Count = 14;
  FloatRange StartSize{0.25f, 0.5f};
  FloatRange Speed{3, 7};           // Units a second.
  FloatRange Lifetime{0.6f, 1.0f};  // Seconds.
  float Gravity = 5;                // Units a second squared, down the screen.

  int Frame() const;
  // Where the pictures are now, for a camera to which `up` is up.
  std::vector<Particle> Particles(Vec3 up) const;

 private:
  struct Seed {
    Vec3 velocity;
    float size, lifetime, spin;
  };

  void OnFirstFrame() override;

  std::vector<Seed> seeds_;
  double startTime_ = 0;
};

}  // namespace Engine
