/*
 * Checks the volume blend on plain sample buffers, the SDL mixer through the mix that it writes to
 * a file, and the rendered clips by their names. In the mixer tests Start sets SDL's environment
 * and then builds the mixer. Mix reads back what has been written so far, and Listen and
 * Eventually poll, because the mix grows on its own while the test waits.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/sdl_mixer.h"
#include "platform/sound_blend.h"
#include "support/temp_folder.h"

namespace {

using Platform::SoundBlend;
using Samples = std::vector<float>;

// Counts floats, two for each step of the rate, so seconds times this gives a length in Samples.
constexpr int kSamplesPerSecond = 2 * SoundBlend::kRate;

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(SoundBlendTest, MusicGlidesBetweenVolumesWithoutAStep) {
  SoundBlend blend;
  float previous = 0;
  for (const float gain : {0.6f, 0.1f, 0.5f, 0.f}) {
    Samples steady(kSamplesPerSecond / 5, 0.5f);
    blend.SetMusicGain(gain);
    blend.Process(steady);
    // The last sample carries over from one gain to the next, so a jump at the border of two
    // buffers fails as well as one inside.
    for (const float sample : steady) ASSERT_NEAR(sample, std::exchange(previous, sample), 0.001f);
    EXPECT_EQ(steady.back(), gain);  // The blend doubles what it is given.
  }
  EXPECT_TRUE(blend.MusicIsSilent());
}

// The real mixer and the real sounds, with SDL writing the mix to a file in place of a device.
class SdlMixerTest : public ::testing::Test {
 protected:
  ~SdlMixerTest() override {
    mixer.reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  void Start(const char* driver = "disk", const std::string& folder = VELKOS_BUILD_DIR "/data/sounds") {
    // SDL looks these variables up when it opens audio, so they must be set before the mixer is
    // built.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    mixer.emplace(folder);
  }
  // Waits up to 6000 times 5 ms, which is 30 seconds plus the time that the checks take. The
  // condition is asked again after it has held, so it must be one that stays true.
  static bool Eventually(const std::function<bool()>& holds) {
    for (int i = 0; i < 6000 && !holds(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return holds();
  }
  Samples Mix() const {
    // Until SDL has made the file, asking for its size is an error, which counts as an empty mix.
    // The division drops a float that is only partly written.
    std::error_code notYet;
    const auto bytes = std::filesystem::file_size(file, notYet);
    Samples samples(notYet ? 0 : bytes / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
    return samples;
  }
  // The mix so far, once this much more has been added to it.
  Samples Listen(float seconds) const {
    const std::size_t wanted = Mix().size() + std::size_t(seconds * kSamplesPerSecond);
    EXPECT_TRUE(Eventually([&] { return Mix().size() >= wanted; }));
    // The mix is returned from its start, not just the new part, so a Peak of it also covers what
    // was heard before.
    return Mix();
  }

  Testing::TempFolder temp;
  const std::string file = temp.Path() / "mix.raw";
  std::optional<Platform::SdlMixer> mixer;
};

// A score that is renamed or left out of the build would only be missed by ear.
TEST(SoundsTest, EveryGroupThatTheGamePlaysIsRendered) {
  Platform::SdlMixer mixer(VELKOS_BUILD_DIR "/data/sounds");
  const auto names = [&](const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& clip : mixer.ListClips(folder)) names.push_back(clip.substr(folder.size() + 1));
    return names;
  };
  EXPECT_THAT(names("effects"), testing::IsSupersetOf({"Additional", "Boing", "Click", "Fireworks", "Match",
                                                       "Mismatch", "Selected", "Win"}));
  EXPECT_GE(names("playlists/Music").size(), 3);
  EXPECT_GE(names("playlists/SelectorBGM").size(), 2);

  // Each instrument must have exactly the clips 0 to 53, whereas the effects above may include
  // more than the listed ones.
  std::vector<std::string> notes;
  for (int type = 0; type < 54; ++type) notes.push_back(std::to_string(type));
  for (const auto& file : std::filesystem::directory_iterator(VELKOS_BUILD_DIR "/data/assets/contents")) {
    const auto content = nlohmann::json::parse(std::ifstream(file.path()));
    const std::string instrument = content.at("sound").at("instrument");
    EXPECT_THAT(names("notes/" + instrument), testing::UnorderedElementsAreArray(notes)) << file.path();
  }
}

TEST_F(SdlMixerTest, APileOfSoundsAtFullVolumeDoesNotClip) {
  Start();
  mixer->PlayMusic(mixer->ListClips("playlists/Music").at(0));
  for (int i = 0; i < 8; ++i) {
    for (const char* clip : {"effects/Fireworks", "effects/Win", "notes/Chimes/7"})
      mixer->PlayEffect(clip, 1);
  }
  // Without a peak above 0.9 first, the upper limit below would also pass for a quiet mix.
  ASSERT_TRUE(Eventually([&] { return Peak(Mix()) > 0.9f; }));
  EXPECT_LT(Peak(Listen(0.5f)), 0.98f);
}

TEST_F(SdlMixerTest, VolumeZeroIsSilenceInWhichAPieceStillEnds) {
  Start();
  mixer->SetMusicGain(0);
  mixer->PlayEffect("effects/Win", 0);
  mixer->PlayMusic("effects/Match");
  EXPECT_FALSE(mixer->MusicHasEnded());
  ASSERT_TRUE(Eventually([&] { return mixer->MusicHasEnded(); }));
  EXPECT_EQ(Peak(Listen(0.1f)), 0);

  mixer->StopMusic();
  EXPECT_FALSE(mixer->MusicHasEnded());
}

TEST_F(SdlMixerTest, ANewPieceFollowsTheOneThatIsPlaying) {
  Start();
  mixer->PlayMusic(mixer->ListClips("playlists/Music").at(0));
  ASSERT_TRUE(Eventually([&] { return Peak(Mix()) > 0; }));
  mixer->PlayMusic("effects/Click");
  EXPECT_TRUE(Eventually([&] { return mixer->MusicHasEnded(); }));
}

TEST_F(SdlMixerTest, ClipsThatAreMissingOrOutsideTheFolderAreSilent) {
  Start("disk", VELKOS_BUILD_DIR "/data/sounds/notes");
  // The folder is narrowed to the notes, so the last two clips name a real sound that lies outside
  // it, once by climbing and once by a full path.
  for (const char* clip :
       {"Kazoo/1", "Chimes/../../effects/Win", VELKOS_BUILD_DIR "/data/sounds/effects/Win"}) {
    mixer->PlayEffect(clip, 1);
    mixer->PlayMusic(clip);
    EXPECT_EQ(Peak(Listen(0.15f)), 0) << clip;
    EXPECT_FALSE(mixer->MusicHasEnded());
  }
  EXPECT_TRUE(mixer->ListClips("../effects").empty());
  EXPECT_TRUE(mixer->ListClips("Kazoo").empty());
}

TEST_F(SdlMixerTest, WithNoDeviceNoPieceEverEnds) {
  Start("none");
  mixer->PlayEffect("effects/Click", 1);
  mixer->PlayMusic("effects/Click");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(mixer->MusicHasEnded());
}

}  // namespace
