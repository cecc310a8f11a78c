#include "shell/content_selector.h"

#include "engine/services/audio.h"
#include "engine/ui/control.h"
#include "framework/orientation_system.h"
#include "framework/settings_utils.h"

namespace Brevmoor::Common {

using namespace Engine;

void ContentSelector::OnCreate() {
  Instance = this;
  PlayBgm = SettingsUtils::LoadToggle(PLAY_BGM, true);
}

void ContentSelector::CheckAndToggleOnOffBgm() {
  PlayBgm ? TurnOnBgm() : TurnOffBgm();
  wasShown = true;
}

void ContentSelector::SavePrefAndApply(bool play) {
  if (!wasShown) return;
  SettingsUtils::SetToggle(PLAY_BGM, play);
  PlayBgm = play;
  CheckAndToggleOnOffBgm();
}

void ContentSelector::TurnOnBgm() {
  PlayBgmToggle.ForEach([](Toggle& toggle) { toggle.SetOn(true); });
  Audio& audio = Audio::Get();
  if (audio.CurrentPlaylist() != BGM_PLAYLIST) audio.ChangePlaylist(BGM_PLAYLIST);
  audio.TriggerRandomClip();
}

void ContentSelector::TurnOffBgm() {
  PlayBgmToggle.ForEach([](Toggle& toggle) { toggle.SetOn(false); });
  Audio::Get().StopAllPlaylists();
}

void ContentSelector::EnableOrientationLockdownAutoUnlock() {
  OrientationSystem::Instance->EnableLockdownAutoUnlock();
}

}  // namespace Brevmoor::Common
