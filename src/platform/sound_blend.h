#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform {

// The last stage of the sound: it sets the music's level, lays the effects over it and limits the sum.
// SDL_mixer's own volumes move in steps, which click, and its sum clips.
class SoundBlend {
 public:
  static constexpr int kRate = 44100;                             // Frames a second.
  using Clip = std::shared_ptr<const std::vector<std::int16_t>>;  // Mono.

  void Play(Clip clip, float gain);
  // The music glides to this level.
  void SetMusicGain(float gain) { wantedMusicGain_ = gain; }
  bool MusicIsSilent() const { return musicGain_ == 0; }

  // `stereo` comes holding the music, left and right in turn, and leaves holding the whole mix.
  void Process(std::span<float> stereo);

 private:
  struct Voice {
    Clip Samples;
    float Gain = 1;
    std::size_t Position = 0;
  };

  void ScaleMusic(std::span<float> stereo);
  void AddVoices(std::span<float> stereo);
  void Limit(std::span<float> stereo);

  std::vector<Voice> voices_;
  float musicGain_ = 0, wantedMusicGain_ = 0;
  float recentPeak_ = 0;
};

}  // namespace Platform
