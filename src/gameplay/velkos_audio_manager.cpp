/*
 * Turns what happens to cubes, and a few moments of the whole game, into named sounds of the
 * engine's audio service. The content's flags choose between a boing, a selection sound, a shared
 * match sound and the type's own sound, with PlayMatchOrObjectSound as the common fallback. The
 * stored options are loaded at creation and written back when toggled. onlyPlaySoundsOnMatch is
 * merely kept here: callers must check it before they ask for a sound.
 */
#include "gameplay/velkos_audio_manager.h"

#include "engine/core/random.h"
#include "engine/services/audio.h"
#include "framework/objects_manager.h"
#include "framework/settings_utils.h"

namespace Brevmoor::Velkos {

using namespace Common;
using namespace Engine;

namespace {

constexpr std::string_view kAlwaysPlayCustomSounds = "AlwaysPlayCustomSounds";
constexpr std::string_view kMismatchSoundOn = "MismatchSoundOn";
constexpr std::string_view kOnlyPlaySoundsOnMatch = "OnlyPlaySoundsOnMatch";
constexpr std::string_view kPlaylist = "Music";
constexpr int kSoundsInAVolley = 5;

}  // namespace

void VelkosAudioManager::OnCreate() {
  Instance = this;
  alwaysPlayCustomSounds = SettingsUtils::LoadToggle(kAlwaysPlayCustomSounds, true);
  mismatchSoundOn = SettingsUtils::LoadToggle(kMismatchSoundOn, true);
  onlyPlaySoundsOnMatch = SettingsUtils::LoadToggle(kOnlyPlaySoundsOnMatch, false);
}

void VelkosAudioManager::ToggleAlwaysPlayCustomSounds() {
  SettingsUtils::FlipToggle(kAlwaysPlayCustomSounds, alwaysPlayCustomSounds);
}

void VelkosAudioManager::ToggleMismatchSoundOn() {
  SettingsUtils::FlipToggle(kMismatchSoundOn, mismatchSoundOn);
}

void VelkosAudioManager::ToggleOnlyPlaySoundOnMatch() {
  SettingsUtils::FlipToggle(kOnlyPlaySoundsOnMatch, onlyPlaySoundsOnMatch);
}

// The first piece is the game's theme; the others follow in any order.
void VelkosAudioManager::StartBgMusic() {
  Audio& audio = Audio::Get();
  audio.SetShuffle(false);
  audio.StartPlaylist(kPlaylist);
  audio.SetShuffle(true);
}

void VelkosAudioManager::PlayBgMusicRandom() { Audio::Get().StartPlaylist(kPlaylist); }

void VelkosAudioManager::PlayFireworks() { Audio::Get().PlaySound("Fireworks"); }

void VelkosAudioManager::PlayBoingX5() {
  for (int i = 0; i < kSoundsInAVolley; ++i) PlayBoing();
}

void VelkosAudioManager::PlayObjectSoundsX5() {
  // playSelected is tested before playBoing here; PlayRandomObjectSound by itself looks only at
  // playBoing.
  for (int i = 0; i < kSoundsInAVolley; ++i) playSelected ? PlaySelected() : PlayRandomObjectSound();
}

void VelkosAudioManager::PlayRandomObjectSound() {
  if (playBoing) {
    PlayBoing();
    PlayAdditionalSounds();
  } else {
    // The random index serves as a type number. With playFromSharedSounds it has no effect, since
    // "Match" is played whatever the type.
    PlayMatchOrObjectSound(Random::Index(ObjectsManager::Instance->NumPrefabs()));
  }
}

void VelkosAudioManager::PlayGameSetupObjectSpawnSound(int type) {
  // The counter starts at 16, so the first call raises it to 17 and plays. It then restarts from
  // 0, the next 16 calls stay silent and the 17th plays again.
  if (++gameSetupObjectSpawnSoundsCounter <= BOINGS_TO_SKIP_BEFORE_PLAYING_A_BOING) return;
  gameSetupObjectSpawnSoundsCounter = 0;
  if (playBoing) {
    PlayBoing();
  } else if (playSelected) {
    PlaySelected();
  } else {
    PlayMatchOrObjectSound(type);
  }
}

void VelkosAudioManager::ResetGameSetupObjectSpawnSoundsCounter() {
  gameSetupObjectSpawnSoundsCounter = BOINGS_TO_SKIP_BEFORE_PLAYING_A_BOING;
}

void VelkosAudioManager::PlayObjectSelectSound(int type) {
  // With alwaysPlayCustomSounds off, a selection gets the plain "Selected" sound whatever the
  // content has set.
  playSelected || !alwaysPlayCustomSounds ? PlaySelected() : PlayMatchOrObjectSound(type);
}

void VelkosAudioManager::PlayObjectTurnOnSound(int type) {
  playBoing ? PlayBoing() : PlayMatchOrObjectSound(type);
}

void VelkosAudioManager::PlayObjectTurnOffSound(int type) {
  // "Selected" needs playSelected on and both other flags off; either of those leads to the match
  // or type sound instead.
  playSelected && !playSharedWhenOff && !playFromSharedSounds ? PlaySelected() : PlayMatchOrObjectSound(type);
}

void VelkosAudioManager::PlayMismatchSound(int type) {
  // With the option off, a mismatch sounds like an ordinary selection of that type.
  mismatchSoundOn ? PlayMisMatch() : PlayObjectSelectSound(type);
}

void VelkosAudioManager::PlayMisMatch() { Audio::Get().PlaySound("Mismatch"); }
void VelkosAudioManager::PlayBoing() { Audio::Get().PlaySound("Boing"); }
void VelkosAudioManager::PlaySelected() { Audio::Get().PlaySound("Selected"); }

void VelkosAudioManager::PlayMatchOrObjectSound(int type) {
  playFromSharedSounds ? PlayMatch() : PlaySpecificObjectSound(type);
}

void VelkosAudioManager::PlayMatch() {
  Audio::Get().PlaySound("Match");
  PlayAdditionalSounds();
}

void VelkosAudioManager::PlaySpecificObjectSound(int type) {
  // The sound's name is the type number in decimal: type 7 plays "7".
  Audio::Get().PlaySound(std::to_string(type));
  PlayAdditionalSounds();
}

void VelkosAudioManager::PlayAdditionalSounds() {
  if (playAdditionalSounds) Audio::Get().PlaySound("Additional");
}

}  // namespace Brevmoor::Velkos
