/*
 * Turns group names into clip names for the mixer and steps through one playlist. clip_ is the
 * piece last played, or -1 before the first, and Update() has to be called regularly, since it
 * alone notices that a piece has ended.
 */
#include "engine/services/audio.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Engine {
namespace {

// Volumes come from the store, which may hold anything.
float Sound(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }

}  // namespace

void Audio::PlaySound(std::string_view group, float volume) {
  // Refusing an empty name also makes the look at group[0] below valid.
  if (group.empty() || mutedBuses_.contains(group == kClick ? "UI" : "Game")) return;
  const std::string name(group);
  const bool isNote = group[0] >= '0' && group[0] <= '9';
  mixer_.PlayEffect(isNote ? "notes/" + instrument_ + "/" + name : "effects/" + name, volume * masterVolume_);
  Played.Invoke(name);
}

void Audio::SetMasterVolume(float volume) { masterVolume_ = Sound(volume); }

void Audio::SetPlaylistVolume(float volume) {
  playlistVolume_ = Sound(volume);
  mixer_.SetMusicGain(playlistVolume_);
}

void Audio::StartPlaylist(std::string_view name) {
  ChangePlaylist(name);
  // ChangePlaylist() stops the music when the name differs, so playing_ is still true only for the
  // same playlist.
  if (!playing_) PlayClip(shuffle_ ? AnotherClip() : 0);
}

void Audio::ChangePlaylist(std::string_view name) {
  if (name == playlist_) return;
  StopAllPlaylists();
  playlist_ = name;
  clips_ = mixer_.ListClips("playlists/" + playlist_);
  clip_ = -1;
}

void Audio::TriggerRandomClip() { PlayClip(AnotherClip()); }

void Audio::StopAllPlaylists() {
  if (std::exchange(playing_, false)) mixer_.StopMusic();
}

void Audio::Update() {
  if (playing_ && mixer_.MusicHasEnded()) PlayClip(shuffle_ ? AnotherClip() : clip_ + 1);
}

void Audio::PlayClip(int index) {
  if (clips_.empty()) return;
  // Callers may pass an index beyond the end: of 4 clips with 2 played last, AnotherClip() may
  // give 5, which wraps to 1.
  clip_ = index % int(clips_.size());
  playing_ = true;
  mixer_.PlayMusic(clips_[std::size_t(clip_)]);
}

// Any piece but the last one played.
int Audio::AnotherClip() { return clip_ + 1 + Random::Index(int(clips_.size()) - (clip_ < 0 ? 0 : 1)); }

}  // namespace Engine
