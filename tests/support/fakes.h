#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/audio.h"
#include "engine/services/draw_list.h"
#include "engine/services/http.h"
#include "engine/services/screen.h"
#include "engine/services/store.h"
#include "engine/services/system.h"
#include "engine/services/typesetter.h"

// A platform that does what it is told at once, and keeps what a test may want to ask about.
namespace Testing {

struct FakeDisplay final : Engine::Display {
  Engine::Vec2 Pixels{540, 960};
  std::optional<Engine::Rect> Safe;
  Engine::ScreenOrientation Device = Engine::ScreenOrientation::Unknown;
  Engine::Vec3 Acceleration{0};
  bool CanSave = true;
  int Draws = 0;
  Engine::DrawList Picture;  // The one drawn last.
  std::vector<std::string> Saved;

  Engine::Vec2 Size() override { return Pixels; }
  Engine::Rect SafeArea() override { return Safe.value_or(Engine::Rect::Between({0, 0}, Pixels)); }
  void Reshape(bool landscape) override {
    Pixels = landscape ? Engine::Vec2(1280, 800) : Engine::Vec2(540, 960);
  }
  Engine::ScreenOrientation DeviceOrientation() override { return Device; }
  Engine::Vec3 DeviceAcceleration() override { return Acceleration; }
  void SetTextInput(bool) override {}
  void Draw(const Engine::DrawList& picture) override {
    ++Draws;
    Picture = picture;
  }
  bool SaveAsPng(const Engine::DrawList&, const std::string& path) override;
};

// Every character is half as wide as the text's size.
struct FakeTypesetter final : Engine::Typesetter {
  std::shared_ptr<const Engine::TextLayout> Shape(std::string_view text, const Engine::TextStyle& style,
                                                  float wrapWidth, std::string_view language) override;
};

struct MemoryStore final : Engine::Store {
  std::map<std::string, std::map<std::string, Value>> Tables;
  bool Refuses = false;
  int Transactions = 0;

  std::vector<Row> Read(const std::string& table) override;
  bool Write(std::span<const Change> changes) override;
};

// Every playlist has the pieces "a", "b" and "c", but those that are left out.
struct FakeMixer final : Engine::Mixer {
  std::set<std::string, std::less<>> Empty;  // Folders with no clip in them.
  std::vector<std::pair<std::string, float>> Effects;
  std::string Music;
  float MusicGain = 1;
  bool Ended = false;

  std::vector<std::string> ListClips(const std::string& folder) override;
  void PlayEffect(const std::string& clip, float gain) override { Effects.emplace_back(clip, gain); }
  void PlayMusic(const std::string& clip) override;
  void StopMusic() override { Music.clear(); }
  bool MusicHasEnded() override { return Ended; }
  void SetMusicGain(float gain) override { MusicGain = gain; }
};

// Answers at the next poll; an address with no answer fails.
struct FakeHttp final : Engine::Http {
  std::map<std::string, std::string> Answers;
  std::vector<std::string> Requested;

  void Fetch(Request request, Completion completion) override;
  void Poll() override;
  bool IsBusy() const override { return !pending_.empty(); }
  void CancelAll() override { pending_.clear(); }

 private:
  std::vector<std::pair<std::string, Completion>> pending_;
};

// Reads the project's real assets, unless a test puts its own in their place.
struct FakeSystem final : Engine::System {
  std::map<std::string, std::string, std::less<>> Assets;
  std::vector<std::string> Opened;
  bool HasQuit = false;
  std::string Version = "1.0.0";
  std::int64_t Now = 1'800'000'000;
  std::vector<std::string> Languages;
  // A permission that is not listed is granted.
  std::map<std::string, Engine::Permission, std::less<>> Permissions, PermissionAnswers;
  bool AllowsRating = false;
  int RatingRequests = 0;

  std::optional<std::string> ReadAsset(std::string_view path) override;
  std::vector<std::string> ListAssets(std::string_view folder) override;
  std::string DataFolder() override { return "/data"; }
  void Open(const std::string& address) override { Opened.push_back(address); }
  void Quit() override { HasQuit = true; }
  std::string AppVersion() override { return Version; }
  std::int64_t UnixTime() override { return Now; }
  std::vector<std::string> PreferredLanguages() override { return Languages; }
  Engine::Permission CheckPermission(std::string_view name) override;
  Engine::Permission RequestPermission(std::string_view name) override;
  bool CanRequestRating() override { return AllowsRating; }
  void RequestRating() override { ++RatingRequests; }
};

}  // namespace Testing
