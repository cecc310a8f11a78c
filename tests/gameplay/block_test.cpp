/*
 * Tests the block of cubes and what surrounds it: growth, selection and matching, sounds, stored
 * options, the separate plus cube, content loading and the formatting of times and scores. Tests
 * that need a game open it through the stage helpers, act on cubes by slot number, step frames,
 * and then look at cube state, particle systems and the list of sounds heard. That list keeps
 * growing until it is cleared or taken, so the tests empty it before the part they want to hear.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/world/box_collider.h"
#include "engine/world/particle_system.h"
#include "engine/world/renderer.h"
#include "framework/timer.h"
#include "game_stage.h"
#include "gameplay/velkos_audio_manager.h"
#include "gameplay/velkos_plus_cube.h"
#include "scenes/game/content_scene.h"

namespace Testing {
namespace {

using namespace Brevmoor::Velkos;
using namespace Engine;
using testing::ElementsAre;

using Block = GameStage;

TEST_F(Block, GrowsFromItsCentreWithFourCubesOfEachType) {
  Activate(&GameModesList::SpClassicMode);
  EXPECT_TRUE(Game().IsInSetup());
  EXPECT_EQ(Game().Player1NumCubesLeft, 216);
  // 54 types with four cubes each fill the 6 x 6 x 6 block: 216.
  for (int type = 0; type < 54; ++type) EXPECT_EQ(Standing(type).size(), 4u) << type;
  EXPECT_EQ(Cube(0).Owner().Position(), Vec3(-2.5f));
  // A slot is 36z + 6y + x, and coordinates run from -2.5 to 2.5. Here x = 5, y = 1 and z = 4 give
  // (2.5, -1.5, 1.5).
  EXPECT_EQ(Cube(36 * 4 + 6 * 1 + 5).Owner().Position(), Vec3(2.5f, -1.5f, 1.5f));

  // Slot 86 is 36 * 2 + 6 * 2 + 2, one of the eight cubes around the centre, at (-0.5, -0.5,
  // -0.5).
  EXPECT_EQ(Cube(86).TurnOnDelay, 0);
  EXPECT_EQ(std::ranges::count(Game().SpawnedObjects, 0.f, [](auto& cube) { return cube->TurnOnDelay; }), 3);
  // No cube appears before all of its neighbours.
  for (const int slot : Standing()) {
    // An equal delay counts as attached, since the cubes that start at 0 have nothing earlier to
    // hold on to. Centres lie on half units, which floats hold exactly, so comparing the distance
    // with 1 needs no tolerance.
    const bool attached = std::ranges::any_of(Standing(), [slot](int other) {
      return glm::distance(Cube(slot).Owner().Position(), Cube(other).Owner().Position()) == 1 &&
             Cube(other).TurnOnDelay <= Cube(slot).TurnOnDelay;
    });
    EXPECT_TRUE(attached) << slot;
  }

  sounds.clear();
  Wait(0.08f);
  // Even a cube without delay does not appear at once: it is still at zero here, and about half
  // grown 0.29 seconds later.
  EXPECT_EQ(Cube(86).Owner().LocalScale, Vec3(0));
  Wait(0.29f);
  EXPECT_NEAR(Cube(86).Owner().LocalScale.x, 0.5f, 0.1f);
  WaitForPlay();
  const float spunTo = ToEuler(Rig().Rotation()).y;
  EXPECT_TRUE(spunTo >= 30 && spunTo < 72) << spunTo;
  Wait(0.7f);
  for (const int slot : Standing()) ASSERT_EQ(Cube(slot).Owner().LocalScale, Vec3(1));
  // The 216 cubes produce just 13 spawn sounds, not one each.
  EXPECT_EQ(sounds, Sounds(13, "Boing"));
}

TEST_F(Block, SelectionPulsesAndMovesOnAfterAMismatch) {
  Play(&GameModesList::SpClassicMode);
  const int first = Standing(7)[0], other = Standing(8)[0];
  Select(first);
  float smallest = 1, largest = 0;
  // The scale swings between 0.85 and 1, so it is sampled over many frames to catch both ends.
  for (int frame = 0; frame < 60; ++frame) {
    Frame();
    smallest = std::min(smallest, Cube(first).Owner().LocalScale.x);
    largest = std::max(largest, Cube(first).Owner().LocalScale.x);
  }
  EXPECT_NEAR(smallest, 0.85f, 0.01f);
  EXPECT_NEAR(largest, 1, 0.01f);
  EXPECT_TRUE(Cube(first).rendererComponent->Highlighted);

  // Pressing a selected cube again neither deselects it nor makes a sound: the list taken below
  // holds a single "7".
  Select(first);
  Frame();
  EXPECT_TRUE(Cube(first).IsSelected());
  Select(other);
  Frame();
  EXPECT_FALSE(Cube(first).rendererComponent->Highlighted);
  EXPECT_EQ(Cube(first).Owner().LocalScale, Vec3(1));
  EXPECT_EQ(Game().NumMatches, 0);
  EXPECT_THAT(TakeSounds(), ElementsAre("7", "Mismatch", "Mismatch"));

  // After the mismatch the second cube stays selected, so its twin alone completes the pair.
  const int twin = Standing(8)[1];
  Select(twin);
  Frame();
  EXPECT_EQ(Standing(8).size(), 2u);
  EXPECT_FALSE(Cube(twin).colliderComponent->IsEnabled());
  EXPECT_FALSE(Cube(twin).rendererComponent->IsEnabled());
  EXPECT_THAT(TakeSounds(), ElementsAre("8", "8"));
  // One burst for each cube of the pair; the second one belongs to the twin, with the cube's type
  // as its frame.
  ASSERT_EQ(ParticleSystem::All().size(), 2u);
  EXPECT_EQ(ParticleSystem::All()[1]->Frame(), 8);
  EXPECT_EQ(ParticleSystem::All()[1]->Owner().Position(), Cube(twin).Owner().Position());

  VelkosAudioManager::Instance->ToggleOnlyPlaySoundOnMatch();
  // The first two picks are a mismatch, which is now silent, and the third completes the pair of
  // nines.
  for (const int slot : {first, Standing(9)[0], Standing(9)[1]}) {
    Select(slot);
    Frame();
  }
  EXPECT_THAT(TakeSounds(), ElementsAre("9", "9"));
}

TEST_F(Block, SoundsFollowTheContentsFlags) {
  Open();
  using Manager = VelkosAudioManager;
  using Flags = std::vector<bool Manager::*>;
  // Pointers to members let a row name the flags that are on. The loop writes all seven flags for
  // every row, so nothing is carried over from the row before.
  const auto boing = &Manager::playBoing, selected = &Manager::playSelected,
             shared = &Manager::playFromSharedSounds, extra = &Manager::playAdditionalSounds,
             whenOff = &Manager::playSharedWhenOff, custom = &Manager::alwaysPlayCustomSounds,
             mismatch = &Manager::mismatchSoundOn;
  const struct {
    Flags on;
    // Usually one sound for each of the five calls. Rows with the extra flag hear seven, because
    // turning on and turning off each add "Additional".
    Sounds heard;  // For spawn, select, turn on, turn off and mismatch.
  } cases[] = {
      {{custom, mismatch}, {"5", "5", "5", "5", "Mismatch"}},
      {{}, {"5", "Selected", "5", "5", "Selected"}},
      {{custom, boing, selected}, {"Boing", "Selected", "Boing", "Selected", "Selected"}},
      {{custom, selected, whenOff}, {"Selected", "Selected", "5", "5", "Selected"}},
      {{custom, shared}, {"Match", "Match", "Match", "Match", "Match"}},
      {{selected, shared, extra},
       {"Selected", "Selected", "Match", "Additional", "Match", "Additional", "Selected"}},
  };
  Manager& audio = *Manager::Instance;
  for (const auto& c : cases) {
    for (const auto flag : {boing, selected, shared, extra, whenOff, custom, mismatch}) {
      audio.*flag = std::ranges::count(c.on, flag) > 0;
    }
    sounds.clear();
    // Puts the spawn counter back, so that the spawn sound of a row does not depend on the rows
    // before it.
    audio.ResetGameSetupObjectSpawnSoundsCounter();
    audio.PlayGameSetupObjectSpawnSound(5);
    audio.PlayObjectSelectSound(5);
    audio.PlayObjectTurnOnSound(5);
    audio.PlayObjectTurnOffSound(5);
    audio.PlayMismatchSound(5);
    EXPECT_EQ(TakeSounds(), c.heard);
  }

  // The flags of the last row still apply here: selected, shared and extra. Once playBoing is
  // added, "Boing" takes the place of the others, while "Additional" still follows.
  audio.PlayObjectSoundsX5();
  EXPECT_EQ(TakeSounds(), Sounds(5, "Selected"));
  audio.playBoing = true;
  audio.PlayRandomObjectSound();
  EXPECT_THAT(TakeSounds(), ElementsAre("Boing", "Additional"));
}

TEST_F(Block, OptionsOutliveTheRunAndTheBackgroundFollowsItsOwn) {
  // Looks up the newest backdrop on each call, because a reference taken before the restart would
  // not show what the second Open() set up.
  const auto background = [] { return Backdrop::All().back()->Look; };
  Open();
  EXPECT_EQ(mixer.Music, "playlists/Music/a");
  EXPECT_EQ(background(), Backdrop::Style::Glow);
  Game().ToggleShowBg();
  EXPECT_EQ(background(), Backdrop::Style::Plain);
  Game().ToggleShowTimers();
  Game().ToggleShowTutorial();
  VelkosAudioManager::Instance->ToggleMismatchSoundOn();
  VelkosAudioManager::Instance->ToggleAlwaysPlayCustomSounds();
  Frame();

  Restart();
  Open();
  EXPECT_FALSE(Game().ShowTimers);
  EXPECT_TRUE(Game().ShowTutorial);
  EXPECT_FALSE(VelkosAudioManager::Instance->mismatchSoundOn);
  EXPECT_FALSE(VelkosAudioManager::Instance->alwaysPlayCustomSounds);
  EXPECT_EQ(background(), Backdrop::Style::Plain);
  Game().ToggleShowBg();
  EXPECT_EQ(background(), Backdrop::Style::Glow);
}

TEST_F(Block, PlusCubeScalesOnlyItsPictureAndLeavesNoParticles) {
  Play(&GameModesList::SpClassicMode);
  // Builds a lone cube of type 3 whose renderer sits on a child while the collider sits on the
  // owner. That split is what lets the picture shrink and pulse with the owner staying at scale 1.
  const auto make = [this](VelkosPlusCube::CubeType kind) -> VelkosPlusCube& {
    return *Load([kind](Object& scene) {
              auto& cube = scene.Add<VelkosPlusCube>(3);
              cube.cubeType = kind;
              cube.Geom = scene.AddChild("Geom");
              cube.colliderComponent = scene.Add<BoxCollider>();
              cube.rendererComponent = cube.Geom->Add<Renderer>();
            }).Get<VelkosPlusCube>();
  };
  // One kind starts at full size; the other starts at zero and needs the second of waiting below
  // to grow.
  EXPECT_EQ(make(VelkosPlusCube::CubeType::Drellmoss).Geom->LocalScale, Vec3(1));
  VelkosPlusCube& cube = make(VelkosPlusCube::CubeType::Velkos);
  EXPECT_EQ(cube.Geom->LocalScale, Vec3(0));
  EXPECT_EQ(cube.Owner().LocalScale, Vec3(1));
  Wait(1);

  cube.Velkos_Select_SinglePlayer();
  Frame();
  // The pulse follows the shared clock and not the moment of selection. At time 0.2, for example,
  // PingPong gives 0.1 and the scale is 0.95.
  EXPECT_NEAR(cube.Geom->LocalScale.x, 0.85f + PingPong(Brevmoor::Common::Timer::Instance->Time(), 0.15f),
              1e-5);
  cube.Velkos_Select_SinglePlayer();
  cube.Velkos_TurnOff(false, true);
  EXPECT_THAT(sounds, ElementsAre("3", "3"));
  EXPECT_FALSE(cube.rendererComponent->IsEnabled());
  EXPECT_TRUE(ParticleSystem::All().empty());
}

TEST_F(Block, AContentSceneIsReadOnlyFromThatContentsFile) {
  const std::string animals = system.ReadAsset("contents/Animals.json").value();
  EXPECT_TRUE(ReadContentScene("Animals", animals));
  EXPECT_FALSE(ReadContentScene("Food", animals));
  // The first 500 characters are an unfinished document, which must be refused as a whole and not
  // read in part.
  EXPECT_FALSE(ReadContentScene("Animals", animals.substr(0, 500)));
}

TEST(GameTexts, TimesAreCutOffNotRounded) {
  const struct {
    float seconds;
    // The full form shows hundredths up to an hour, and from 3600 seconds on both forms are alike.
    // 59.999 gives 99 hundredths instead of tipping over into the next minute, and negative times
    // count as zero.
    const char *full, *whole;
  } cases[] = {{-0.25f, "00:00:00", "0s"},     {0, "00:00:00", "0s"},         {59.999f, "00:59:99", "59s"},
               {60, "01:00:00", "1m 0s"},      {65.25f, "01:05:25", "1m 5s"}, {3599, "59:59:00", "59m 59s"},
               {3600, "1h 0m 0s", "1h 0m 0s"}, {7325, "2h 2m 5s", "2h 2m 5s"}};
  for (const auto& c : cases) {
    EXPECT_EQ(VelkosGame::ReturnFormattedTimePlayed(c.seconds), c.full);
    EXPECT_EQ(VelkosGame::ReturnFormattedTimePlayedNoSubSeconds(c.seconds), c.whole);
  }
  EXPECT_EQ(VelkosGame::ReturnFormattedScore(12345), "00012345");
  EXPECT_EQ(VelkosGame::ReturnFormattedScore(0), "00000000");
}

TEST_F(Block, LinkTextSpellsOutThePlayTimeOrTheRecord) {
  Play(&GameModesList::Sp20MatchesMode);
  Game().Playtime = 125;
  // Each pair takes a frame, and 20 frames of a sixtieth add 0.33 seconds, so the record becomes
  // 125.33. The clock is then set to another time to tell the two texts apart.
  Match(20);
  Game().Playtime = 60.5f;
  // Spaces are written as %20 because the text goes into a link. One minute is singular, two are
  // plural.
  EXPECT_EQ(Game().ReturnFormattedPlayTimeForTwitter(false), "%201%20Minute%20and%200.50%20Seconds");
  EXPECT_EQ(Game().ReturnFormattedPlayTimeForTwitter(true), "%202%20Minutes%20and%205.33%20Seconds");
  Game().Playtime = 3600;
  EXPECT_EQ(Game().ReturnFormattedPlayTimeForTwitter(false), "Hour%20Plus");
}

}  // namespace
}  // namespace Testing
