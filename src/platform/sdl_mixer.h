#pragma once

#include <memory>
#include <string>

#include "engine/services/audio.h"

namespace Platform {

// Plays <soundsFolder>/<clip>.ogg. Opening the device and decoding happen on a thread of their own, from
// the first use on, so no frame waits for sound. With no device it is silent. It must end before SDL does.
class SdlMixer final : public Engine::Mixer {
 public:
  explicit SdlMixer(std::string soundsFolder);
  ~SdlMixer() override;

  std::vector<std::string> ListClips(const std::string& folder) override;
  void PlayEffect(const std::string& clip, float gain) override;
  void PlayMusic(const std::string& clip) override;
  void StopMusic() override;
  bool MusicHasEnded() override;
  void SetMusicGain(float gain) override;

 private:
  class Player;
  Player& Started();

  std::string folder_;
  std::unique_ptr<Player> player_;
};

}  // namespace Platform
