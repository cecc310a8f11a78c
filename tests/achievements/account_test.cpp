/*
 * Drives the login and registration forms through the manager's fields and operations and compares
 * the message line that answers. The address pattern is checked on its own, without a stage. The
 * last test goes through keys and buttons instead and follows a password into the fields, the log
 * and the store.
 */
#include <gmock/gmock.h>

#include "achievements/velkos_plus_account_manager.h"
#include "engine/ui/text_field.h"
#include "plus_stage.h"

namespace {

using namespace Engine;
using namespace testing;
using Manager = Brevmoor::VelkosPlus::VelkosPlusAccountManager;

class Account : public Testing::PlusStage {
 protected:
  Account() { Open("OpenAccount"); }

  // What the message line says after the operation, in both layouts.
  static std::string AnswerTo(void (Manager::*operation)()) {
    Manager& manager = *Manager::Instance;
    // The marker tells an operation that says nothing from one that clears the line: only the
    // former returns "unchanged".
    manager.ShowMsg("unchanged");
    (manager.*operation)();
    EXPECT_EQ(manager.MsgTextP->GetText(), manager.MsgTextL->GetText());
    return manager.MsgTextP->GetText();
  }
};

TEST_F(Account, LoginAsksForWhatIsMissing) {
  // A single space counts as a username here, so the third row is asked for its password only.
  const std::array<const char*, 3> cases[] = {{"", "", "Please enter your username and password."},
                                              {"", "x", "Please enter your username."},
                                              {" ", "", "Please enter your password."},
                                              {"Ada", "x", "unchanged"}};
  for (const auto& [name, password, answer] : cases) {
    Manager::Instance->Username = name;
    Manager::Instance->Password1 = password;
    EXPECT_EQ(AnswerTo(&Manager::UserLogin), answer);
  }
}

TEST_F(Account, ANewAccountIsAnsweredWithItsFirstFault) {
  const std::string mail = "ada@example.com", good = "tulip-47";
  const std::string tooShort = "Please make sure passwords are at least 8 characters long.";
  // The rows follow the order of the checks, which is part of what is tested: seven characters
  // against eight others are called too short before they are called different. Length is counted
  // in characters, not bytes: seven umlauts take 14 bytes in UTF-8 and are refused, eight are
  // enough.
  const std::array<std::string, 5> cases[] = {
      {"", "", "", "", "Please enter a username."},
      {"CrapPlayer", "", "", "", "Please enter an acceptable username."},
      {"visit example.com", "", "", "", "Please enter an acceptable username."},
      {"  ", "", "", "", "Please enter an email address."},
      {"Ada", "crap", "", "", "Please enter a valid email address."},
      {"Ada", "ada\xff@example.com", "", "", "Please enter a valid email address."},
      {"Ada", "crap@example.com", "", "", "Please enter an acceptable email address."},
      {"Ada", mail, good, "", "Please enter the password twice."},
      {"Ada", mail, "1234567", good, tooShort},
      {"Ada", mail, "äöüäöüä", "äöüäöüä", tooShort},
      {"Ada", mail, good, good + "!", "Please enter the same password twice."},
      {"Ada", mail, "tulip!!!!", "tulip!!!!", "Please enter an acceptable password."},
      {"Ada", mail, "äöüäöüäö", "äöüäöüäö", "unchanged"},
      {std::string(100'000, '\xc3'), mail, good, good, "unchanged"},
  };
  Manager& manager = *Manager::Instance;
  for (const auto& [name, email, password1, password2, answer] : cases) {
    std::tie(manager.Username, manager.Email, manager.Password1, manager.Password2) =
        std::tie(name, email, password1, password2);
    EXPECT_EQ(AnswerTo(&Manager::UserRegister), answer) << email << ' ' << password1;
  }
}

TEST(EmailAddress, FollowsThePattern) {
  // The last part of the domain may have 2 to 17 letters: the third address ends in 17, and the
  // same ending with an r added is refused below.
  for (const char* valid : {"a@b.cd", "first.last+tag@mail.my-host.org", "a@b.abcdefghijklmnopq"}) {
    EXPECT_TRUE(Manager::ValidateEmail(valid)) << valid;
  }
  for (const char* invalid :
       {"", "a@b.c", "a@b.abcdefghijklmnopqr", "a..b@c.de", ".a@b.cd", "a@b", "a@b.cd\n"}) {
    EXPECT_FALSE(Manager::ValidateEmail(invalid)) << invalid;
  }
  // A matcher that backtracks takes seconds over the first of these, and would never come to the end of
  // the second.
  for (int pieces : {12, 200}) {
    std::string trap = "a";
    for (int i = 0; i < pieces; ++i) trap += ".aaaa";
    EXPECT_FALSE(Manager::ValidateEmail(trap + "!")) << trap;
  }
}

TEST_F(Account, APasswordIsMaskedAndLeavesNoTrace) {
  const std::string secret = "tulip-47";
  Manager& manager = *Manager::Instance;
  Press("Username");
  Type("Ada");
  PressKey(Key::Tab);
  Type(secret);
  EXPECT_EQ(manager.MsgTextP->GetText(), "") << "moving on is not logging in";
  PressKey(Key::Return);
  EXPECT_EQ(manager.Password1, secret);
  // Both layouts must hold the password, though it was typed only once.
  for (TextField* field : {manager.LoginPassword1P, manager.LoginPassword1L}) {
    EXPECT_EQ(field->GetText(), secret);
    EXPECT_THAT(field->ShownText(), Not(HasSubstr("tulip")));
  }

  Press("Back");
  // The joined text is empty only if the manager's own copy and both text fields are.
  EXPECT_EQ(manager.Password1 + manager.LoginPassword1P->GetText() + manager.LoginPassword1L->GetText(), "");
  EXPECT_THAT(logged, Each(Not(HasSubstr(secret))));
  EXPECT_THAT(PrintToString(store.Tables), Not(HasSubstr(secret)));
}

}  // namespace
