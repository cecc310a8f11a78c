#include "platform/sound_blend.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr std::size_t kMaxVoices = 48;
constexpr float kGlidePerFrame = 1 / (0.15f * SoundBlend::kRate);  // From silence to full in 0.15 s.

// The sounds are rendered with room to add up, and the default volumes are low. With the limiter to catch
// the rare pile-up, that room can go to being heard on a small speaker.
constexpr float kLift = 2;

// A peak above the knee is bent towards the ceiling, and the level comes back over a fifth of a second.
constexpr float kKnee = 0.7f, kCeiling = 0.97f;
constexpr float kReleasePerFrame = 1 - 1 / (0.2f * SoundBlend::kRate);

}  // namespace

void SoundBlend::Play(Clip clip, float gain) {
  // Among so many nobody misses one more, whereas cutting an old one short would click.
  if (voices_.size() < kMaxVoices) voices_.push_back({std::move(clip), gain});
}

void SoundBlend::Process(std::span<float> stereo) {
  ScaleMusic(stereo);
  AddVoices(stereo);
  Limit(stereo);
}

void SoundBlend::ScaleMusic(std::span<float> stereo) {
  for (std::size_t i = 0; i < stereo.size(); i += 2) {
    musicGain_ = std::clamp(wantedMusicGain_, musicGain_ - kGlidePerFrame, musicGain_ + kGlidePerFrame);
    stereo[i] *= musicGain_ * kLift;
    stereo[i + 1] *= musicGain_ * kLift;
  }
}

void SoundBlend::AddVoices(std::span<float> stereo) {
  for (Voice& voice : voices_) {
    const std::size_t frames = std::min(stereo.size() / 2, voice.Samples->size() - voice.Position);
    const float scale = voice.Gain * kLift / INT16_MAX;
    for (std::size_t i = 0; i < frames; ++i) {
      const float sample = static_cast<float>((*voice.Samples)[voice.Position++]) * scale;
      stereo[2 * i] += sample;
      stereo[2 * i + 1] += sample;
    }
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.Position == voice.Samples->size(); });
}

void SoundBlend::Limit(std::span<float> stereo) {
  constexpr float kRoom = kCeiling - kKnee;
  for (std::size_t i = 0; i < stereo.size(); i += 2) {
    recentPeak_ =
        std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), recentPeak_ * kReleasePerFrame, kKnee});
    if (recentPeak_ == kKnee) continue;
    const float gain = (kKnee + kRoom * std::tanh((recentPeak_ - kKnee) / kRoom)) / recentPeak_;
    stereo[i] *= gain;
    stereo[i + 1] *= gain;
  }
}

}  // namespace Platform
