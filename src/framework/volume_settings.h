#pragma once

#include "engine/core/component.h"

namespace Brevmoor::Common {

// The stored volumes of music and sounds, each from 0 to 1.
class VolumeSettings final : public Engine::Component {
 public:
  static constexpr const char* MUSIC_VOLUME_KEY = "B9b.tzG_Q6H_GK";
  static constexpr const char* SOUND_FX_VOLUME_KEY = "I_473.dfhq_FJ6";
  static constexpr float DEFAULT_MUSIC_VOLUME = 0.25f;
  static constexpr float DEFAULT_SFX_VOLUME = 0.4f;

  // Applies the stored volumes as soon as there is sound.
  void Initialize();

  // The volumes as they are heard now. Setting one stores nothing.
  static float musicVolume();
  static void SetMusicVolume(float volume);
  static float soundVolume();
  static void SetSoundVolume(float volume);

  static void SaveMusicVolumeSetting();
  static void SaveSoundVolumeSetting();

 private:
  static Engine::Routine ApplyStoredVolumes();
};

}  // namespace Brevmoor::Common
