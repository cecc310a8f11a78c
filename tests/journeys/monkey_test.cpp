/*
 * Lets a seeded monkey loose on the whole app, so that a failing run can be repeated from its
 * seed. After a short first run, outings alternate with returns to the selector until enough
 * frames have run. The scene count noted at the first return must hold after each later one, and
 * the views seen must show that the monkey got past the main menu.
 */
#include "support/monkey.h"

#include <cstdlib>

#include "engine/services/scenes.h"
#include "support/journey.h"

namespace Brevmoor::Velkos {
namespace {

constexpr int kFramesAtTheQuestions = 600;
constexpr int kFramesPerOuting = 6000;

// Text that is no number reads as 0; the fallback serves just for an unset variable.
int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

class MonkeyJourney : public Testing::Journey, public testing::WithParamInterface<int> {};

// VELKOS_MONKEY_FRAMES lengthens each run, and VELKOS_MONKEY_SEED gives other runs.
TEST_P(MonkeyJourney, NothingThatItDoesBreaksTheApp) {
  // The four cases take neighbouring seeds: 0 to 3 by default, 4 to 7 with VELKOS_MONKEY_SEED=4.
  const unsigned seed = FromEnvironment("VELKOS_MONKEY_SEED", 0) + GetParam();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  // Every other monkey finds the developer mode easily.
  const std::string deployment =
      folder.Write("deployment.json", seed % 2 ? R"({"devModePresses": 1})" : "{}");
  Launch({.Seed = seed, .DeploymentFile = deployment});

  Testing::Monkey monkey(*app, seed);
  monkey.Play(kFramesAtTheQuestions);
  monkey.ReturnToSelector();
  const std::size_t scenes = Engine::Scenes::Get().All().size();
  while (monkey.FramesRun() < FromEnvironment("VELKOS_MONKEY_FRAMES", 12'000)) {
    monkey.Play(kFramesPerOuting);
    monkey.ReturnToSelector();
    ASSERT_EQ(Engine::Scenes::Get().All().size(), scenes);
  }

  for (const auto& [view, frames] : monkey.ViewsSeen()) RecordProperty(view, frames);
  EXPECT_TRUE(monkey.ViewsSeen().contains("VelkosMenus/ModesAll")) << "It never got beyond the main menu";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney, testing::Range(0, 4));

}  // namespace
}  // namespace Brevmoor::Velkos
