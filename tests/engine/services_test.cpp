/*
 * Checks the services that keep state between frames and runs: storage, language, playlists,
 * analytics and window orientation. The stage's store, mixer, display and system stand in for the
 * device, and the tests change their fields to steer it. Restart begins a new run on the same
 * devices, so what is read after it must have been saved.
 */
#include <gmock/gmock.h>

#include "engine/services/analytics.h"
#include "engine/services/localization.h"
#include "engine/services/storage.h"
#include "support/stage.h"

namespace {

using namespace Engine;
using Services = Testing::Stage;

TEST_F(Services, AFramesWritesAreOneTransactionThatWaitsForAStoreThatRefuses) {
  Storage::Preferences().SetInt("a", 1);
  Storage::PlatformSettings().SetString("b", "text");
  Wait(0.1f);
  Storage::Preferences().SetInt("a", 1);
  Frame();
  // Both first writes share one transaction, and writing the same value again causes none.
  EXPECT_EQ(store.Transactions, 1);

  store.Refuses = true;
  Storage::Preferences().Erase("a");
  Storage::Preferences().SetFloat("c", 0.1f);
  Frame();
  store.Refuses = false;
  Wait(3);
  // The refused changes were kept and went through together in a later attempt.
  EXPECT_EQ(store.Transactions, 2);
  Restart();
  EXPECT_FALSE(Storage::Preferences().Has("a"));
  EXPECT_EQ(Storage::Preferences().GetFloat("c"), 0.1f);
  // The entry holds a float, so reading it as an int gives the default.
  EXPECT_EQ(Storage::Preferences().GetInt("c", 7), 7);
}

TEST_F(Services, TheFirstLanguageIsTheSystemsUntilThePlayerChooses) {
  const auto start = [this](std::vector<std::string> codes) {
    system.Languages = std::move(codes);
    Restart();
    return Localization::Get().CurrentLanguage().Name;
  };
  EXPECT_EQ(start({"zh", "C"}), "English");
  // The first code with a language of its own wins, so no comes before de.
  EXPECT_EQ(start({"zh", "no", "de"}), "Norwegian");
  Localization::Get().SetLanguage("Thai");
  Localization::Get().SetLanguage("../deployment");
  // The unknown name was ignored, and the saved choice outranks the system's.
  EXPECT_EQ(start({"de"}), "Thai");
}

TEST_F(Services, APlaylistPlaysOnAndNeverRepeatsAPieceAtOnce) {
  Audio& audio = Audio::Get();
  audio.StartPlaylist("Music");
  audio.SetShuffle(true);
  audio.StartPlaylist("Music");
  EXPECT_EQ(mixer.Music, "playlists/Music/a");
  for (int i = 0; i < 20; ++i) {
    const std::string before = mixer.Music;
    mixer.Ended = true;
    Frame();
    EXPECT_NE(mixer.Music, before);
  }
  audio.StopAllPlaylists();
  mixer.Ended = true;
  Frame();
  EXPECT_EQ(mixer.Music, "");
}

TEST_F(Services, AnalyticsKeepTheLastThousandEventsInOrder) {
  for (int i = 0; i < 1002; ++i) Analytics::Send("E" + std::to_string(i), {{"z", "1"}, {"a", "2"}});
  Restart();
  const auto events = Analytics::Recorded();
  ASSERT_EQ(events.size(), 1000);
  // Of 1002 events the oldest two, E0 and E1, are dropped. Parameters keep their given order, z
  // before a.
  EXPECT_EQ(events.front(), (Analytics::Record{"E2", {{"z", "1"}, {"a", "2"}}}));
  EXPECT_EQ(events.back().Name, "E1001");
}

TEST_F(Services, AWindowLeftWideDoesNotFlapWhileTheAppStarts) {
  display.Pixels = {1280, 800};
  Restart();
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Wait(0.55f);
  // Soon after the start a request for portrait is held back, and the landscape request that
  // follows cancels it. Later, portrait takes effect at once.
  EXPECT_EQ(display.Pixels.x, 1280);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  Wait(1);
  EXPECT_EQ(display.Pixels.x, 1280);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(display.Pixels.x, 540);
}

}  // namespace
