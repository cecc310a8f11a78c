/*
 * Plays downloaded content against a local HTTP server that checks signatures independently of the
 * game. The app is launched with a deployment file that points at this server, reads its
 * configuration there, and then requests the Animals content with a signed address. Each test
 * chooses through Serve what a correctly signed request receives, then follows the app either into
 * a playable game or back to the selector. The server answers on its own threads, so what it
 * shares with the test is atomic or guarded by the mutex.
 */
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/services/http.h"
#include "engine/services/scenes.h"
#include "scenes/content.h"
#include "shell_journey.h"
#include "support/loopback_server.h"

namespace Brevmoor::Velkos {
namespace {

using namespace Engine;
using nlohmann::json;
using Response = httplib::Response;

// The server hashes with this key, so a launch with another key produces tokens that IsSigned
// turns down.
constexpr const char* kServersKey = "5f1c0a52-7e0b-4d7c-9a55-0c3e6b1d2f48";

// Checks a request as a delivery network would, with none of the game's code.
bool IsSigned(const httplib::Request& request) {
  // A time in Unix seconds, which must lie 3000 to 3600 seconds ahead. A missing parameter reads
  // as 0 and is refused as long expired.
  const std::string expires = request.get_param_value("expires");
  const long long secondsLeft = std::atoll(expires.c_str()) - std::time(nullptr);
  if (secondsLeft < 3000 || secondsLeft > 3600) return false;

  // A 32-byte digest takes 43 base64 characters without padding, and one "=" makes the 44 that the
  // decoder needs. The URL alphabet is required, so "+" and "/" are refused before "-" and "_" are
  // turned into them.
  std::string base64 = request.get_param_value("token") + "=";
  if (base64.size() != 44 || base64.find_first_of("+/") != std::string::npos) return false;
  std::ranges::replace(base64, '-', '+');
  std::ranges::replace(base64, '_', '/');
  // Decoding 44 characters writes 33 bytes, the last of them standing for the padding. The
  // comparison covers the 32 bytes of the digest.
  unsigned char claimed[33], expected[SHA256_DIGEST_LENGTH];
  EVP_DecodeBlock(claimed, reinterpret_cast<const unsigned char*>(base64.data()), 44);
  // The order is part of the signature: key, then path without its query, then expiry exactly as
  // it was sent.
  const std::string text = kServersKey + request.path + expires;
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), expected);
  return std::equal(std::begin(expected), std::end(expected), claimed);
}

// The shipped content with a mark by which a test knows that it came from the server.
json ServedAnimals() {
  json content = json::parse(std::ifstream(VELKOS_BUILD_DIR "/data/assets/contents/Animals.json"));
  content["notice"] = "Served fresh";
  return content;
}

// The handler keeps its own copy of the body, so it can be stored and called after the caller's
// string is gone.
auto Sending(std::string body) {
  return [body](Response& response) { response.set_content(body, "application/json"); };
}

// Replaces one value, addressed by a JSON pointer such as "/sound/instrument", and leaves the rest
// valid so that a refusal can be traced to that value.
auto SendingWith(const char* pointer, json value) {
  json content = ServedAnimals();
  content[json::json_pointer(pointer)] = value;
  return Sending(content.dump());
}

// While it lives, real downloads time out five times as soon as the app asks.
class ImpatientHttp final : public Http {
 public:
  void Fetch(Request request, Completion completion) override {
    request.TimeoutSeconds /= 5;
    real_.Fetch(std::move(request), std::move(completion));
  }
  void Poll() override { real_.Poll(); }
  bool IsBusy() const override { return real_.IsBusy(); }
  void CancelAll() override { real_.CancelAll(); }

 private:
  // Must stay above binding_, because members are initialised in the order of declaration. Taken
  // after the binding, it would refer to this object and Fetch would call itself without end.
  Http& real_ = Http::Get();
  Binding binding_{*this};
};

class DownloadJourney : public ShellJourney {
 protected:
  DownloadJourney() {
    // The content root is built from the Host header, so it fits whatever port the server was
    // given.
    server.Get("/config.json", [this](const auto& request, Response& response) {
      Sending(json{{"ContentRoot", request.get_header_value("Host") + "/v1"},
                   {"IsInMaintenance", inMaintenance.load()}}
                  .dump())(response);
    });
    server.Get("/v1/Animals.json", [this](const auto& request, Response& response) {
      // The lock is held while the answer runs. Until a slow answer returns, Serve and
      // ExpectNoCredentialLogged would wait for it.
      const std::lock_guard lock(mutex);
      // Noted before the signature is checked, so that refused tokens are also looked for in the
      // log.
      tokens.insert(request.get_param_value("token"));
      if (IsSigned(request)) return answer(response);
      response.status = 403;
      ++refusals;
    });
    loopback.emplace(server);
    host = loopback->Host();
  }

  void Serve(std::function<void(Response&)> next) {
    const std::lock_guard lock(mutex);
    answer = std::move(next);
  }
  void LaunchWithKey(const std::string& key) {
    const json settings{{"remoteConfigUrl", "http://" + host + "/config.json"},
                        {"signingKey", key},
                        {"addresses", {{"Animals", "http://<#>/Animals.json"}}}};
    Launch({.DeploymentFile = folder.Write("deployment.json", settings.dump())});
    Log::Written().Add([this](const Log::Line& line) { logged.push_back(line.Message); });
  }
  // Whoever reads the log learns neither the key nor a token that the server has been shown.
  void ExpectNoCredentialLogged(const std::string& key) {
    const std::lock_guard lock(mutex);
    // With no token seen, or no masked address logged, the searches below would pass without
    // having looked at anything relevant.
    ASSERT_FALSE(tokens.empty());
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("?token=***&expires=")));
    for (const std::string& line : logged) {
      EXPECT_THAT(line, testing::Not(testing::HasSubstr(key)));
      for (const std::string& token : tokens) EXPECT_THAT(line, testing::Not(testing::HasSubstr(token)));
    }
  }
  void ExpectNotice(std::string_view text) {
    WaitFor("Popup/P_1Button");
    app->Wait(0.5f);
    EXPECT_THAT(app->Labels(),
                testing::Contains(testing::Field(&Drive::SeenLabel::Text, testing::HasSubstr(text))));
    Press("OK");
  }
  void ExpectAFailedLaunch() {
    // The number of scenes must be the same afterwards, which shows that the base scene opened for
    // the failed content has gone again.
    const std::size_t scenes = Scenes::Get().All().size();
    Press("Animals");
    ExpectNotice("could not");
    EXPECT_THAT(app->Views(), testing::ElementsAre("Shared/ContentSelector"));
    EXPECT_EQ(Scenes::Get().All().size(), scenes);
  }

  std::mutex mutex;
  std::function<void(Response&)> answer = Sending(ServedAnimals().dump());
  std::atomic<bool> inMaintenance = false;
  std::atomic<int> refusals = 0;
  std::set<std::string> tokens;  // As the server received them.
  std::vector<std::string> logged;
  httplib::Server server;
  // Declared after the server and the state its handlers use, so it is destroyed before them.
  std::optional<Testing::LoopbackServer> loopback;
  std::string host;
};

TEST_F(DownloadJourney, ASignedDownloadIsPlayedThoughItArrivesAfterTheBaseSceneHasOpened) {
  // Copies the current answer before Serve replaces it, then sends the same content 1.3 seconds
  // late.
  Serve([send = answer](Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    send(response);
  });
  LaunchWithKey(kServersKey);
  ReachSelector();
  Open("Animals");
  EXPECT_TRUE(Says("Served fresh"));
  EXPECT_EQ(Theme::Get().Current().Glow, Content::Shipped("Animals")->Colors.Glow);
  ScoreAMatch();
  ExpectNoCredentialLogged(kServersKey);
}

TEST_F(DownloadJourney, AWrongKeyIsRefusedAndTheShippedContentsStillPlay) {
  const std::string wrongKey = "00000000-0000-4000-8000-000000000000";
  LaunchWithKey(wrongKey);
  ReachSelector();
  ExpectAFailedLaunch();
  // One refusal means that the app did not ask again after the 403.
  EXPECT_EQ(refusals, 1);
  ExpectNoCredentialLogged(wrongKey);
  Open("Food");
}

TEST_F(DownloadJourney, AContentWithNoIconOrNoticePlaysAndShowsNoNotice) {
  json plain = ServedAnimals();
  plain.erase("icon");
  plain.erase("notice");
  Serve(Sending(plain.dump()));
  LaunchWithKey(kServersKey);
  ReachSelector();
  Open("Animals");
  EXPECT_TRUE(Says("Animals"));
  EXPECT_FALSE(Says("Served fresh") || Says("Pictures"));
  ScoreAMatch();
}

TEST_F(DownloadJourney, EveryBadDownloadLeadsBackToASelectorThatStillWorks) {
  json fewerFaces = ServedAnimals()["faces"];
  fewerFaces.erase(0);
  const std::string sound = ServedAnimals().dump();
  const std::pair<const char*, std::function<void(Response&)>> cases[] = {
      {"cut short",
       [&](Response& response) {
         // Promises one byte more than it sends. The JSON that arrives is complete, so the missing
         // byte is the one sign of the broken transfer.
         response.set_content_provider(sound.size() + 1, "application/json", [&](auto, auto, auto& sink) {
           sink.write(sound.data(), sound.size());
           return false;
         });
       }},
      {"over 8 MiB", Sending(sound + std::string(8 << 20, ' '))},
      {"not JSON", Sending("<html>")},
      {"53 faces", SendingWith("/faces", fewerFaces)},
      {"a name with the lists' separator", SendingWith("/name", "Ani;mals")},
      {"an instrument outside the assets", SendingWith("/sound/instrument", "../../../etc")},
  };

  LaunchWithKey(kServersKey);
  ReachSelector();
  for (const auto& [fault, send] : cases) {
    SCOPED_TRACE(fault);
    Serve(send);
    ExpectAFailedLaunch();
  }
  // Every request was signed correctly, so the launches failed because of the bodies and not
  // because of a 403.
  EXPECT_EQ(refusals, 0);

  // The same content without a fault plays, so the failures before it have left nothing in its
  // way.
  Serve(Sending(sound));
  Open("Animals");
  ScoreAMatch();
}

TEST_F(DownloadJourney, AServerThatNeverAnswersHoldsTheLoadingViewOnlyUntilTheTimeOut) {
  std::promise<void> release;  // Broken at the end of the test, so that the server can stop.
  // This answer waits with the mutex held, so the test must not call Serve again before the
  // promise is gone.
  Serve([released = release.get_future().share()](Response&) { released.wait(); });
  LaunchWithKey(kServersKey);
  ReachSelector();
  // Bound after the launch, so that starting up keeps its full time limits.
  const ImpatientHttp impatient;
  const std::size_t scenes = Scenes::Get().All().size();

  Press("Animals");
  // Meanwhile the base scene opens its main menu, which must stay out of reach without any faces.
  app->WaitUntil([this] {
    // Escape is tried at every step. The wait ends when the loading view goes or a control can be
    // reached, and the notice must then be what is showing.
    app->Key("Escape");
    return !app->Shows("Shared/Loading") || !app->Controls().empty();
  });
  ASSERT_TRUE(app->Shows("Popup/P_1Button"));

  ExpectNotice("could not");
  EXPECT_THAT(app->Views(), testing::ElementsAre("Shared/ContentSelector"));
  EXPECT_EQ(Scenes::Get().All().size(), scenes);
  Open("Food");
  ScoreAMatch();
}

TEST_F(DownloadJourney, MaintenanceAndAnUnreachableServerAreAnnouncedAndBlockNothing) {
  LaunchWithKey(kServersKey);
  ReachSelector();

  inMaintenance = true;
  LaunchWithKey(kServersKey);
  ExpectNotice("maintenance");
  ASSERT_TRUE(app->WaitUntil([this] { return app->CanPress("Animals"); }));

  // The running app already has its configuration, so the download itself fails here. The launch
  // after it finds no configuration either.
  loopback.reset();
  ExpectAFailedLaunch();

  LaunchWithKey(kServersKey);
  ExpectNotice("not online");
  Open("Food");
}

}  // namespace
}  // namespace Brevmoor::Velkos
