/*
 * Runs one check at a time over sample texts and compares the offending pieces, spelled as in the
 * text.
 */
#include "engine/services/profanity_filter.h"

#include "support/stage.h"

namespace {

using namespace Engine;
using Profanity = Testing::Stage;

TEST_F(Profanity, EachCheckFindsItsOwnOffencesAndSparesHonestText) {
  using enum ProfanityCheck;
  system.Assets["words/Test.txt"] = "darn\nHeck\n";
  // No list named Missing is provided, so this also shows that an absent list does not stop the
  // other.
  const std::vector<std::string> sources{"Test", "Missing"};
  // Capitals can mark off a listed word inside a name, so TheHeckKid is caught while checked is
  // not.
  const std::tuple<ProfanityCheck, const char*, std::vector<std::string>> cases[] = {
      {BadWords, "DaRn it, heck99", {"DaRn", "heck"}},
      {BadWords, "TheHeckKid", {"Heck"}},
      {BadWords, "darning a checked sock", {}},
      {Domains, "see Example.COM/x or www.example.de", {"Example.COM", "www.example.de"}},
      {Domains, "j.r.smith, net.worth ...", {}},
      {Capitals, "NASA is SHOUTING", {"SHOUTING"}},
      {Punctuation, "well... what?!?!", {"?!?!"}},
      {Punctuation, "", {}},
  };
  for (const auto& [check, text, offending] : cases) {
    EXPECT_EQ(ProfanityFilter::OffendingWords(text, {check}, sources), offending) << text;
  }
}

}  // namespace
