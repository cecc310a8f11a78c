/*
 * Moves volumes between the stored settings and the audio system. At the start a routine waits for
 * audio and applies both stored values; after that the setters change the live volume, and the
 * save methods write that live volume back.
 */
#include "framework/volume_settings.h"

#include "engine/services/audio.h"
#include "framework/settings_utils.h"

namespace Brevmoor::Common {

using namespace Engine;

void VolumeSettings::Initialize() { Start(ApplyStoredVolumes()); }

Routine VolumeSettings::ApplyStoredVolumes() {
  while (!Audio::Exists()) co_await NextFrame{};
  // Must come before GetFloat, which is given no default of its own.
  SettingsUtils::InitFloat(MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VOLUME);
  SetMusicVolume(SettingsUtils::GetFloat(MUSIC_VOLUME_KEY));
  SettingsUtils::InitFloat(SOUND_FX_VOLUME_KEY, DEFAULT_SFX_VOLUME);
  SetSoundVolume(SettingsUtils::GetFloat(SOUND_FX_VOLUME_KEY));
}

float VolumeSettings::musicVolume() { return Audio::Get().PlaylistVolume(); }
void VolumeSettings::SetMusicVolume(float volume) { Audio::Get().SetPlaylistVolume(volume); }
float VolumeSettings::soundVolume() { return Audio::Get().MasterVolume(); }
// Sounds use the master volume, music the playlist's.
void VolumeSettings::SetSoundVolume(float volume) { Audio::Get().SetMasterVolume(volume); }

// Saves what Audio reports, so set the volume first.
void VolumeSettings::SaveMusicVolumeSetting() { SettingsUtils::SetFloat(MUSIC_VOLUME_KEY, musicVolume()); }
void VolumeSettings::SaveSoundVolumeSetting() { SettingsUtils::SetFloat(SOUND_FX_VOLUME_KEY, soundVolume()); }

}  // namespace Brevmoor::Common
