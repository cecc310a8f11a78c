#include "support/monkey.h"

#include <cstdlib>

#include "engine/services/scenes.h"
#include "support/journey.h"

namespace Brevmoor::Velkos {
namespace {

constexpr int kFramesPerOuting = 4000;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

class MonkeyJourney : public Testing::Journey, public testing::WithParamInterface<int> {};

// VELKOS_MONKEY_FRAMES lengthens each run, and VELKOS_MONKEY_SEED gives other runs.
TEST_P(MonkeyJourney, NothingThatItDoesBreaksTheApp) {
  const unsigned seed = FromEnvironment("VELKOS_MONKEY_SEED", 0) + GetParam();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  // Every other monkey finds the developer mode easily.
  const std::string deployment =
      folder.Write("deployment.json", seed % 2 ? R"({"devModePresses": 1})" : "{}");
  Launch({.Seed = seed, .DeploymentFile = deployment});

  Testing::Monkey monkey(*app, seed);
  std::optional<std::size_t> scenesAtSelector;
  for (int left = FromEnvironment("VELKOS_MONKEY_FRAMES", 12'000); left > 0; left -= kFramesPerOuting) {
    monkey.Play(kFramesPerOuting);
    monkey.ReturnToSelector();
    const std::size_t scenes = Engine::Scenes::Get().All().size();
    ASSERT_EQ(scenes, scenesAtSelector.value_or(scenes));
    scenesAtSelector = scenes;
  }

  for (const auto& [view, frames] : monkey.ViewsSeen()) RecordProperty(view, frames);
  EXPECT_TRUE(monkey.ViewsSeen().contains("VelkosMenus/Pause")) << "It never got into a game";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney, testing::Range(0, 4));

}  // namespace
}  // namespace Brevmoor::Velkos
