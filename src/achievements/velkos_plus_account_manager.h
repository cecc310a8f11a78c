#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/profanity_filter.h"
#include "engine/services/text.h"

namespace Engine {
class Label;
class TextField;
}  // namespace Engine

namespace Brevmoor::VelkosPlus {

// Checks what the player enters on the account screen. No account service stands behind it, so a sound
// entry goes no further, and nothing that is entered is ever stored.
class VelkosPlusAccountManager final : public Engine::Component {
 public:
  static constexpr const char* emailPattern =
      R"(^([0-9a-zA-Z]([\+\-_\.][0-9a-zA-Z]+)*)+@(([0-9a-zA-Z][-\w]*[0-9a-zA-Z]*\.)+[a-zA-Z0-9]{2,17})$)";

  static inline Engine::Ref<VelkosPlusAccountManager> Instance;

  std::string Username, Password1, Password2, Email, FriendName;

  // Each field and the message line exist once in portrait (P) and once in landscape (L).
  using Field = Engine::Ref<Engine::TextField>;
  Field LoginUsernameP, LoginUsernameL;
  Field LoginPassword1P, LoginPassword1L;
  Field NewAccountUsernameP, NewAccountUsernameL;
  Field NewAccountEmailP, NewAccountEmailL;
  Field NewAccountPassword1P, NewAccountPassword1L;
  Field NewAccountPassword2P, NewAccountPassword2L;
  Field FriendNameP, FriendNameL;
  Field MailRecipientP, MailRecipientL;
  Field MailSubjectP, MailSubjectL;
  Field MailMessageP, MailMessageL;
  Engine::Ref<Engine::Label> MsgTextP, MsgTextL;

  // The word lists that the profanity filter goes by.
  std::vector<std::string> Sources;

  static bool IsAuthenticated() { return false; }
  static bool ValidateEmail(std::string_view em);

  // Each answers the first fault that it finds in the message line.
  void UserLogin();
  void UserRegister();

  void ShowMsg(const Engine::Text& message);
  void ClearInputFields();

  // What an account service would be asked for. Without one, the most they do is note the request.
  void UserLogout() {}
  void AchievementsLoad();
  void AchievementsPost(std::string_view achievementId, int progress);
  void CustomDataLoad() {}
  void CustomDataPost(std::string_view customkey, std::string_view customvalue);
  void UserFriends();
  void UserFriendsAdd() {}
  void UserFriendsRemove();
  void UserFilesLoad();
  void UserFilesUpload() {}
  void MessagesLoad();
  void MessagesPost() {}
  void NewsLoad();

 private:
  using Check = Engine::ProfanityCheck;
  static constexpr Check BadwordManager = Check::BadWords, DomManager = Check::Domains,
                         CapsManager = Check::Capitals, PuncManager = Check::Punctuation;

  void OnCreate() override { Instance = this; }
  bool IsAcceptable(std::string_view text, std::initializer_list<Check> checks);
  // The key of the term that says what is wrong, or null.
  const char* FirstRegistrationFault();

  std::vector<std::string> badWords;  // What the latest check found.
};

}  // namespace Brevmoor::VelkosPlus
