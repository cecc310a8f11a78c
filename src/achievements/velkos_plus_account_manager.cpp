/*
 * Checks the entries for login and registration and answers with the term for one fault at a time.
 * The checks read the public strings, not the text fields, so those strings must be filled before
 * UserLogin or UserRegister is called. Entries that pass are merely logged, as are the other
 * requests.
 */
#include "achievements/velkos_plus_account_manager.h"

#include <re2/re2.h>

#include "engine/core/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "framework/editor_debug.h"

namespace Brevmoor::VelkosPlus {

using namespace Engine;
using namespace Common;

namespace {
constexpr std::size_t kShortestPassword = 8;  // Characters.
}

// The pattern's nested repeats would keep a backtracking matcher busy for ever on a short, wrong address.
bool VelkosPlusAccountManager::ValidateEmail(std::string_view em) {
  static const RE2 pattern(emailPattern);
  return RE2::FullMatch(re2::StringPiece(em.data(), em.size()), pattern);
}

void VelkosPlusAccountManager::UserLogin() {
  if (Username.empty()) {
    // With both entries empty the message names both; this branch otherwise means that the
    // username alone is missing.
    ShowMsg(Term{Password1.empty() ? "plus.loginNoEntries" : "plus.loginNoUsername"});
  } else if (Password1.empty()) {
    ShowMsg(Term{"plus.loginNoPassword"});
  } else {
    EditorDebug::Log("Logging in with username " + Username);
  }
}

void VelkosPlusAccountManager::UserRegister() {
  if (const char* fault = FirstRegistrationFault()) {
    ShowMsg(Term{fault});
  } else {
    EditorDebug::Log("Creating new user account...");
  }
}

// The order of the tests decides which message the player sees, and later tests lean on earlier
// ones.
const char* VelkosPlusAccountManager::FirstRegistrationFault() {
  const auto everyCheck = {BadwordManager, DomManager, CapsManager, PuncManager};

  if (Username.empty()) return "plus.noUsername";
  if (!IsAcceptable(Username, everyCheck)) return "plus.rudeUsername";
  if (Email.empty()) return "plus.noEmail";
  if (!ValidateEmail(Email)) return "plus.invalidEmail";
  // The check for domains is left out here, since a valid address always contains one.
  if (!IsAcceptable(Email, {BadwordManager, CapsManager, PuncManager})) return "plus.rudeEmail";
  // Has to come before the test of length, or an empty password would be reported as a short one.
  if (Password1.empty() || Password2.empty()) return "plus.noPassword";
  // The shorter entry decides: 8 and 7 characters give the message about length, not the one about
  // a difference. Exactly 8 in both is enough.
  if (std::min(Utf8::Length(Password1), Utf8::Length(Password2)) < kShortestPassword) {
    return "plus.shortPassword";
  }
  if (Password1 != Password2) return "plus.differentPasswords";
  // The two are equal by now, so checking one covers both.
  if (!IsAcceptable(Password1, everyCheck)) return "plus.rudePassword";
  return nullptr;
}

// Not a pure question: each call replaces badWords, so after a registration it holds the result of
// the last check that ran.
bool VelkosPlusAccountManager::IsAcceptable(std::string_view text, std::initializer_list<Check> checks) {
  badWords = ProfanityFilter::OffendingWords(text, checks, Sources);
  return badWords.empty();
}

void VelkosPlusAccountManager::ShowMsg(const Text& message) {
  MsgTextP->SetText(message);
  MsgTextL->SetText(message);
}

void VelkosPlusAccountManager::ClearInputFields() {
  // Both layouts are emptied, so that no old text is left in the one that is not in use.
  for (const Field& field :
       {LoginUsernameP,       LoginUsernameL,       LoginPassword1P,      LoginPassword1L,
        NewAccountUsernameP,  NewAccountUsernameL,  NewAccountEmailP,     NewAccountEmailL,
        NewAccountPassword1P, NewAccountPassword1L, NewAccountPassword2P, NewAccountPassword2L,
        FriendNameP,          FriendNameL,          MailRecipientP,       MailRecipientL,
        MailSubjectP,         MailSubjectL,         MailMessageP,         MailMessageL}) {
    field->SetText("");
  }
}

void VelkosPlusAccountManager::AchievementsLoad() { EditorDebug::Log("Loading achievements..."); }

void VelkosPlusAccountManager::AchievementsPost(std::string_view /*achievementId*/, int progress) {
  // Zero is refused along with negative numbers; 1 is the least that passes.
  EditorDebug::Log(progress <= 0 ? "Progress must be a number greater than 0." : "Posting achievement...");
}

void VelkosPlusAccountManager::CustomDataPost(std::string_view /*customkey*/,
                                              std::string_view /*customvalue*/) {
  EditorDebug::Log("Posting custom data...");
}

void VelkosPlusAccountManager::UserFriends() { EditorDebug::Log("Loading friends..."); }
void VelkosPlusAccountManager::UserFriendsRemove() { EditorDebug::Log("Removing friend..."); }
void VelkosPlusAccountManager::UserFilesLoad() { EditorDebug::Log("Loading user files..."); }
void VelkosPlusAccountManager::MessagesLoad() { EditorDebug::Log("Loading mail..."); }
void VelkosPlusAccountManager::NewsLoad() { EditorDebug::Log("Loading news..."); }

}  // namespace Brevmoor::VelkosPlus
