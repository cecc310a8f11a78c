/*
 * Checks what is remembered between runs and a few small helpers for texts, time and content.
 * Restart stands for closing and opening the program: values written through the settings survive
 * it, while live state, such as a volume that was not saved, starts over. The helper tests need no
 * stored values. Those for messages depend on the current orientation, as line breaks are kept in
 * portrait alone.
 */
#include "engine/services/audio.h"
#include "framework/current_content.h"
#include "framework/language_menu.h"
#include "framework/settings_utils.h"
#include "framework/string_utils.h"
#include "framework/timer.h"
#include "framework/volume_settings.h"
#include "framework_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using Settings = Testing::FrameworkStage;

TEST_F(Settings, DefaultsNeverReplaceWhatAnEarlierRunStored) {
  SettingsUtils::SetInt("int", 7);
  SettingsUtils::SetToggle("toggle", false);
  SettingsUtils::SetString("text", "kept");
  // Stored as a whole number here and offered a default of 2.5 as a fraction after the restart.
  // The key already exists, so the later check reads 0.
  SettingsUtils::InitInt("statistic", 0);
  Restart();

  SettingsUtils::InitInt("int", 5);
  SettingsUtils::InitToggle("toggle", true);
  SettingsUtils::InitString("text", "default");
  SettingsUtils::InitFloat("statistic", 2.5f);
  SettingsUtils::InitToggle("new", true);
  EXPECT_EQ(SettingsUtils::GetInt("int"), 7);
  EXPECT_FALSE(SettingsUtils::GetToggle("toggle"));
  EXPECT_EQ(SettingsUtils::GetString("text", ""), "kept");
  EXPECT_EQ(SettingsUtils::GetFloat("statistic"), 0);
  EXPECT_EQ(SettingsUtils::GetInt("new"), 1);
  // The stored 7 is not 1, so it reads as off, although it is not zero.
  EXPECT_FALSE(SettingsUtils::GetToggle("int")) << "only 1 is on";

  SettingsUtils::DeleteKey("text");
  EXPECT_EQ(SettingsUtils::GetString("text", "fallback"), "fallback");
  EXPECT_FALSE(SettingsUtils::HasKey("text"));
  SettingsUtils::ClearAllSettings();
  // Restarting before the check proves that the clearing itself was stored, not just applied in
  // memory.
  Restart();
  EXPECT_FALSE(SettingsUtils::HasKey("int"));
}

TEST_F(Settings, VolumesStartAtTheirDefaultsAndLastOnlyOnceSaved) {
  Make<VolumeSettings>().Initialize();
  EXPECT_EQ(Audio::Get().PlaylistVolume(), 0.25f);
  EXPECT_EQ(SettingsUtils::GetFloat("I_473.dfhq_FJ6"), 0.4f);

  // Silence is a real choice: a stored 0 must not be taken for a missing value and replaced by the
  // default 0.25.
  VolumeSettings::SetMusicVolume(0);
  VolumeSettings::SetSoundVolume(0.9f);
  // Saves the music volume alone. The sound volume of 0.9 is lost at the restart and falls back to
  // 0.4.
  VolumeSettings::SaveMusicVolumeSetting();
  Restart();
  Make<VolumeSettings>().Initialize();
  EXPECT_EQ(Audio::Get().PlaylistVolume(), 0);
  EXPECT_EQ(Audio::Get().MasterVolume(), 0.4f);
}

TEST_F(Settings, EveryLanguageOperationReachesALanguageOfItsOwn) {
  struct Menu : LanguageMenu {};
  auto& menu = Make<Menu>();
  std::set<std::string_view> reached;
  for (const auto operation : {&Menu::SetToCzech,   &Menu::SetToDanish,          &Menu::SetToDutch,
                               &Menu::SetToEnglish, &Menu::SetToFilipino,        &Menu::SetToFinnish,
                               &Menu::SetToFrench,  &Menu::SetToGerman,          &Menu::SetToGreek,
                               &Menu::SetToHindi,   &Menu::SetToHungarian,       &Menu::SetToIndonesian,
                               &Menu::SetToItalian, &Menu::SetToJapanese,        &Menu::SetToKorean,
                               &Menu::SetToMalay,   &Menu::SetToNorwegianBokmal, &Menu::SetToNorwegianNynorsk,
                               &Menu::SetToPolish,  &Menu::SetToPortuguese,      &Menu::SetToRussian,
                               &Menu::SetToSpanish, &Menu::SetToSwedish,         &Menu::SetToThai,
                               &Menu::SetToTurkish, &Menu::SetToUkranian,        &Menu::SetToVietnamese}) {
    (menu.*operation)();
    // A set ignores repeats, so two operations that pick the same language leave it too small. A
    // language added to the list without an operation here fails the comparison as well.
    reached.insert(Localization::Get().CurrentLanguage().Name);
  }
  EXPECT_EQ(reached.size(), Localization::Languages().size());
}

using Helpers = Testing::FrameworkStage;

TEST_F(Helpers, OnlyPortraitKeepsLineBreaksInAMessageAndItsValue) {
  auto& orientation = StartOrientationSystem();
  // The value contains the placeholder itself. It is put in once for each placeholder of the
  // message and not searched again, or the replacement would have no end.
  EXPECT_EQ(StringUtils::StringWithVal("#<br><br>and #", "#<br>1", "#"), "#<br>1<br><br>and #<br>1");
  orientation.SetMode(SwitchMode::LandscapeOnly);
  // Each break becomes one space, in the message as in the value, so the double break leaves two
  // spaces before "and".
  EXPECT_EQ(StringUtils::StringWithVal("#<br><br>and #", "#<br>1", "#"), "# 1  and # 1");
  orientation.currentUiOrientation = UiOrientation::Unknown;
  EXPECT_EQ(StringUtils::StringWithVal("#<br><br>and #", "#<br>1", "#"), "# 1  and # 1");
}

TEST_F(Helpers, IndexOfNthCountsFromOne) {
  // The slashes stand at 1, 3 and 5, so the third is at 5. A fourth does not exist, and zero or
  // negative counts give -1 too.
  for (const auto& [n, index] : {std::pair{1, 1}, {3, 5}, {4, -1}, {0, -1}, {-2, -1}}) {
    EXPECT_EQ(StringUtils::IndexOfNth("a/b/c/d", '/', n), index) << n;
  }
}

TEST_F(Helpers, TheTimerReachesItsTopAndThenDropsTheExcess) {
  Make<Timer>();
  for (int frame = 0; frame < 12; ++frame) Frame(0.25f);
  // Exact comparison works because quarters of a second have no rounding error in binary.
  EXPECT_EQ(Timer::Instance->Time(), 1.5f);
  Frame(0.25f);
  // The step past the top lands on exactly 0; nothing is carried over into the next round.
  EXPECT_EQ(Timer::Instance->Time(), 0);
}

TEST_F(Helpers, OnlyATypeWithABaseSceneNamesOne) {
  EXPECT_EQ(CurrentContent::BaseSceneName(), "");
  CurrentContent::SetTypeAndName({"Solo", false}, "Food");
  EXPECT_EQ(CurrentContent::BaseSceneName(), "");
  CurrentContent::SetTypeAndName({"Velkos", true}, "Food");
  // The name is the type with "Base" added; the content name "Food" plays no part in it.
  EXPECT_EQ(CurrentContent::BaseSceneName(), "VelkosBase");
  CurrentContent::ClearTypeAndName();
  // Joining the three texts checks in one go that each of them is empty.
  EXPECT_EQ(CurrentContent::Type() + CurrentContent::Name() + CurrentContent::BaseSceneName(), "");
}

}  // namespace
}  // namespace Brevmoor::Common
