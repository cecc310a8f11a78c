#include "engine/world/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

constexpr float kDrag = 3;           // The share of its speed that a picture loses in a second.
constexpr float kFastestSpin = 240;  // Degrees a second.
constexpr float kGrowSeconds = 0.08f;
constexpr float kFadeShare = 0.35f;  // The last part of a picture's life.

float Draw(FloatRange range) { return Random::Range(range.Min, range.Max); }

}  // namespace

void ParticleSystem::OnFirstFrame() {
  startTime_ = Time::Now();
  for (int i = 0; i < Count; ++i) {
    const Vec3 direction = Random::Direction();
    seeds_.push_back({direction * Draw(Speed), Draw(StartSize), Draw(Lifetime),
                      Random::Range(-kFastestSpin, kFastestSpin)});
  }
  After(Lifetime.Max, [this] { Owner().Destroy(); });
}

int ParticleSystem::Frame() const { return int(std::lround(StartFrame * FaceSheet::kFrames)); }

// Each flight is a formula of its age, so a frame that is not drawn computes nothing.
std::vector<ParticleSystem::Particle> ParticleSystem::Particles(Vec3 up) const {
  const auto age = float(Time::Now() - startTime_);
  const Vec3 center = Owner().Position() - up * (Gravity * age * age / 2);
  const float travel = (1 - std::exp(-kDrag * age)) / kDrag;

  std::vector<Particle> particles;
  for (const Seed& seed : seeds_) {
    if (age >= seed.lifetime) continue;
    const float opacity = std::min((1 - age / seed.lifetime) / kFadeShare, 1.f);
    const float scale = std::min(0.4f + age / kGrowSeconds, 1.f) * (0.5f + opacity / 2);
    particles.push_back({center + seed.velocity * travel, seed.size * scale, seed.spin * age, opacity});
  }
  return particles;
}

}  // namespace Engine
