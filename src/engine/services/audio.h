#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

// The platform's sound output. Clips are named by their path among the rendered sounds, without the
// extension: "effects/Match", "notes/<instrument>/17", "playlists/Music/<piece>". Gains run from 0 to 1.
class Mixer {
 public:
  virtual ~Mixer() = default;

  // The clips in a folder such as "playlists/Music", sorted.
  virtual std::vector<std::string> ListClips(const std::string& folder) = 0;
  // A clip that does not exist is silent.
  virtual void PlayEffect(const std::string& clip, float gain) = 0;
  // Replaces the music and plays the clip once.
  virtual void PlayMusic(const std::string& clip) = 0;
  virtual void StopMusic() = 0;
  // True from the end of a piece until the next PlayMusic(); never true where nothing can be heard.
  virtual bool MusicHasEnded() = 0;
  virtual void SetMusicGain(float gain) = 0;
};

// Sound groups, buses and one playlist at a time.
class Audio : public Service<Audio> {
 public:
  static constexpr std::string_view kClick = "Click";  // The one group on the bus "UI".

  explicit Audio(Mixer& mixer) : mixer_(mixer) {}

  // Raised with the group's name for every sound that its bus lets through.
  Event<const std::string&> Played;

  // The groups "0" to "53" are the notes of the instrument.
  void PlaySound(std::string_view group, float volume = 1);
  void SetInstrument(std::string name) { instrument_ = std::move(name); }
  void MuteBus(std::string_view bus) { mutedBuses_.emplace(bus); }
  void UnmuteBus(std::string_view bus) { mutedBuses_.erase(std::string(bus)); }

  float MasterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);
  float PlaylistVolume() const { return playlistVolume_; }
  void SetPlaylistVolume(float volume);

  // Starts with the first piece or, when shuffling, any. A playlist that is already playing plays on.
  void StartPlaylist(std::string_view name);
  // Chooses the playlist without starting it.
  void ChangePlaylist(std::string_view name);
  void TriggerRandomClip();
  void StopAllPlaylists();
  void SetShuffle(bool shuffle) { shuffle_ = shuffle; }
  const std::string& CurrentPlaylist() const { return playlist_; }

  // Moves on to the next piece when one has ended.
  void Update();

 private:
  void PlayClip(int index);
  int AnotherClip();

  Mixer& mixer_;
  std::string instrument_;
  std::set<std::string, std::less<>> mutedBuses_;
  float masterVolume_ = 1;
  float playlistVolume_ = 1;
  std::string playlist_;
  std::vector<std::string> clips_;
  int clip_ = -1;
  bool playing_ = false;
  bool shuffle_ = false;
};

}  // namespace Engine
