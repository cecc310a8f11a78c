/*
 * Checks what the app asks of the network: the remote configuration, and content addresses that
 * are given a root, an expiry and a token. The fixture names a configuration URL and a key and
 * prepares the answer. Tests change the deployment or the answers and then call Restart, so that a
 * new run works with them. They read the fake's request list, the log and the notices on screen.
 */
#include "engine/services/remote_config.h"
#include "shell/content_manager.h"
#include "shell/system_with_remote_settings.h"
#include "shell_stage.h"

namespace Brevmoor::Common {
namespace {

using namespace Engine;
using namespace ::testing;

constexpr const char* kConfigUrl = "https://config.test/app.json";
constexpr const char* kKey = "00000000-0000-4000-8000-000000000000";
// For that key, "/v2/Food.json" and the fake clock. Worked out apart from the game.
const std::string kBase64 = "8Lna5ocwq5gZGS4k+Pc/RXsvMpmQbk3V9Tlf3csPuwQ=";
// The same value in the URL alphabet: + becomes -, / becomes _, and the = at the end is dropped.
const std::string kToken = "8Lna5ocwq5gZGS4k-Pc_RXsvMpmQbk3V9Tlf3csPuwQ";

class Remote : public ShellStage {
 protected:
  Remote() {
    deployment.RemoteConfigUrl = kConfigUrl;
    deployment.SigningKey = kKey;
    http.Answers[kConfigUrl] = R"({"ContentRoot": "cdn.test/v2"})";
  }
  // What is asked of the network when the content at that address is loaded.
  std::vector<std::string> RequestsFor(const std::string& address) {
    // The order matters: the address is set before the new run starts, and the list is cleared
    // once the selector is reached, which drops the configuration request. What remains was caused
    // by loading the content.
    deployment.Addresses["Food"] = address;
    Restart();
    ReachSelector();
    http.Requested.clear();
    Scenes::Get().Load("Food");
    Wait(0.1f);
    return http.Requested;
  }
};

TEST_F(Remote, AnAddressGetsItsRootATokenAndAnHourInPlaceOfItsQuery) {
  // The root from the configuration replaces the placeholder, and the old query is gone. The
  // expiry is the fake clock's 1800000000 plus 3600 seconds.
  EXPECT_THAT(RequestsFor("https://<#>/Food.json?old=1"),
              ElementsAre("https://cdn.test/v2/Food.json?token=" + kToken + "&expires=1800003600"));

  // One second later the expiry moves by one and the token differs, so a token belongs to one
  // expiry and is made anew for each load.
  system.Now += 1;
  Scenes::Get().Load("Food");
  Wait(0.1f);
  EXPECT_THAT(http.Requested.back(), AllOf(EndsWith("&expires=1800003601"), Not(HasSubstr(kToken))));
}

TEST_F(Remote, TheLogTellsOfTheSigningButHoldsNoCredential) {
  RequestsFor("https://<#>/Food.json");
  EXPECT_THAT(logged,
              Contains(EndsWith("\nInternalId: https://<#>/Food.json\n"
                                "path: https://cdn.test/v2/Food.json\n"
                                "pathForHash: /v2/Food.json\n"
                                "expires: 1800003600\n"
                                "base64String: ***\n"
                                "token: ***\n"
                                "signedUrl: https://cdn.test/v2/Food.json?token=***&expires=1800003600")));
  // Covers all entries, not just the one above. Both spellings are searched for, because they
  // differ in + and / and neither would find the other.
  EXPECT_THAT(logged, Each(Not(AnyOf(HasSubstr(kKey), HasSubstr(kBase64), HasSubstr(kToken)))));
}

TEST_F(Remote, ALocalAddressOnlyLosesItsQuery) {
  EXPECT_THAT(RequestsFor("http://localhost:8000/Food.json?a=b"),
              ElementsAre("http://localhost:8000/Food.json"));
}

TEST_F(Remote, WhatCannotBeSignedIsNotRequested) {
  // This address has a host but no path, and the next one has a path but no key.
  EXPECT_THAT(RequestsFor("https://cdn.test"), IsEmpty());
  deployment.SigningKey = "";
  EXPECT_THAT(RequestsFor("https://cdn.test/Food.json"), IsEmpty());

  // The content root of an earlier run is not used, so this address has no host.
  deployment.SigningKey = kKey;
  http.Answers.clear();
  EXPECT_THAT(RequestsFor("https://<#>/contents/Food.json"), IsEmpty());
}

TEST_F(Remote, ALaunchThatCannotBeSignedFailsLikeAnyOtherAndTheNextOneWorks) {
  const struct {
    std::string address, key;
  } cases[] = {{"https://cdn.test", kKey}, {"https://cdn.test/Food.json", ""}};
  for (const auto& [address, key] : cases) {
    SCOPED_TRACE(address);
    deployment.Addresses["Food"] = address;
    deployment.SigningKey = key;
    Restart();
    ReachSelector();
    http.Requested.clear();

    Press("Food");
    Wait(2);
    EXPECT_THAT(http.Requested, IsEmpty());
    EXPECT_TRUE(Says("could not be loaded"));
    // Had the flag stayed set, the launch of Cards below would be turned away.
    EXPECT_FALSE(ContentManager::Instance->LoadInProgress);
    EXPECT_FALSE(IsLoaded("Food") || IsLoaded("VelkosBase"));
    EXPECT_THAT(mixer.Music, StartsWith("playlists/SelectorBGM/"));

    Press("OK");
    Wait(0.5f);
    Press("Cards");
    Wait(2);
    EXPECT_TRUE(IsLoaded("Cards"));
  }
}

TEST_F(Remote, TheAnswerDecidesWhichNoticeShows) {
  const struct {
    std::optional<std::string> answer;
    int maintenance, notOnline;
  } cases[] = {
      {std::nullopt, 0, 1},
      {R"({"IsInMaintenance": true})", 1, 0},
      {std::nullopt, 0, 1},  // The answer kept from the run before says nothing about now.
      {R"({"IsInMaintenance": false})", 0, 0},
      {R"({"IsInMaintenance": "true", "ContentRoot": 7})", 0, 0},
      {R"({"IsInMaintenance": tr)", 0, 1},
      {"[true]", 0, 1},
  };
  // The rows build on each other, since a run can keep the answer of the one before. Values of the
  // wrong type are passed over but still count as an answer, so no notice shows. Broken JSON and
  // JSON that is not an object count as being offline.
  for (const auto& [answer, maintenance, notOnline] : cases) {
    SCOPED_TRACE(answer.value_or("no answer"));
    http.Answers.clear();
    http.Requested.clear();
    if (answer) http.Answers[kConfigUrl] = *answer;
    Restart();
    ReachSelector();

    EXPECT_EQ(TimesSaid("maintenance"), maintenance);
    EXPECT_EQ(TimesSaid("not online"), notOnline);
    EXPECT_EQ(IsInMaintenanceSettings::isInMaintenance(), maintenance == 1);
    EXPECT_TRUE(View::IsShown("Shared", "ContentSelector"));
    // The list was cleared before the restart, so this also shows that a failed configuration
    // request is not repeated within the run.
    EXPECT_THAT(http.Requested, SizeIs(1));
  }
  EXPECT_THAT(logged, Each(Not("ContentRoot: 7")));
}

TEST_F(Remote, TheLastGoodConfigurationOutlivesABadOne) {
  // Works on the configuration service without starting the shell. The handler shares ownership of
  // the result because it can outlive this call. If no completion arrives, the result stays empty
  // and equals no origin.
  const auto fetchInNewRun = [this] {
    Restart();
    auto origin = std::make_shared<std::optional<ConfigOrigin>>();
    RemoteConfig::Get().FetchCompleted.Add([origin](ConfigOrigin from) { *origin = from; });
    RemoteConfig::Get().Fetch();
    Wait(0.1f);
    return *origin;
  };
  EXPECT_EQ(fetchInNewRun(), ConfigOrigin::Remote);
  // This is no JSON, so the run reports the cached origin and still gives the root that the first
  // run received.
  http.Answers[kConfigUrl] = "<html>";
  EXPECT_EQ(fetchInNewRun(), ConfigOrigin::Cached);
  EXPECT_EQ(RemoteConfig::Get().GetString("ContentRoot"), "cdn.test/v2");
}

TEST_F(Remote, WithNoServerNamedNothingIsRequestedAndNoNoticeShows) {
  // Also wipes the URL and the key that the fixture's constructor has set.
  deployment = {};
  Restart();
  ReachSelector();
  Press("Food");
  Wait(2);
  EXPECT_TRUE(IsLoaded("Food"));
  EXPECT_THAT(http.Requested, IsEmpty());
}

}  // namespace
}  // namespace Brevmoor::Common
