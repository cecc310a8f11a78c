#pragma once

#include "engine/core/component.h"

namespace Brevmoor::Velkos {

// Chooses the sound for whatever happens to a cube. The music starts when it is first enabled.
class VelkosAudioManager final : public Engine::Component {
 public:
  static constexpr int BOINGS_TO_SKIP_BEFORE_PLAYING_A_BOING = 16;

  static inline Engine::Ref<VelkosAudioManager> Instance;

  // Set by the content.
  bool playFromSharedSounds = false;  // "Match" stands in for each type's own sound.
  bool playAdditionalSounds = false;  // "Additional" accompanies match and type sounds.
  bool playBoing = false;             // For placing and turning on.
  bool playSelected = false;          // For placing, selecting and turning off.
  bool playSharedWhenOff = false;     // Turning off plays the type's sound in spite of playSelected.

  // Stored options.
  bool alwaysPlayCustomSounds = true;
  bool mismatchSoundOn = true;
  bool onlyPlaySoundsOnMatch = false;

  static void StartBgMusic();
  static void PlayBgMusicRandom();
  static void PlayFireworks();
  static void PlayBoingX5();

  void PlayRandomObjectSound();
  void PlayObjectSoundsX5();
  // Sounds for only one cube in seventeen: a block has too many.
  void PlayGameSetupObjectSpawnSound(int type);
  void PlayObjectSelectSound(int type);
  void PlayObjectTurnOnSound(int type);
  void PlayObjectTurnOffSound(int type);
  void PlayMismatchSound(int type);
  // The next cube to appear will sound.
  void ResetGameSetupObjectSpawnSoundsCounter();

  void ToggleAlwaysPlayCustomSounds();
  void ToggleMismatchSoundOn();
  void ToggleOnlyPlaySoundOnMatch();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartBgMusic(); }

  static void PlayMisMatch();
  static void PlayBoing();
  static void PlaySelected();
  void PlayMatch();
  void PlaySpecificObjectSound(int type);
  void PlayMatchOrObjectSound(int type);
  void PlayAdditionalSounds();

  int gameSetupObjectSpawnSoundsCounter = BOINGS_TO_SKIP_BEFORE_PLAYING_A_BOING;
};

}  // namespace Brevmoor::Velkos
