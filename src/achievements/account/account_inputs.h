/*
 * Copies the text of one input field into the matching string of the account manager. The base
 * class holds the field and does the copying, and each derived class only names the member to be
 * written.
 */
#pragma once

#include <string>

#include "achievements/velkos_plus_account_manager.h"
#include "engine/ui/text_field.h"

namespace Brevmoor::VelkosPlus {

// Hands what stands in one field of the account screen to the account manager.
class AccountInput : public Engine::Component {
 public:
  explicit AccountInput(Engine::TextField& field) : inputField(field) {}

 protected:
  using Manager = VelkosPlusAccountManager;
  // The pointer to member selects the string, so this one body serves four setters.
  // Manager::Instance has to be set before it runs.
  void CopyInto(std::string Manager::*value) { (*Manager::Instance).*value = inputField->GetText(); }

 private:
  Engine::Ref<Engine::TextField> inputField;
};

class VelkosPlusSetUsername final : public AccountInput {
 public:
  using AccountInput::AccountInput;
  void SetUsername() { CopyInto(&Manager::Username); }
};

class VelkosPlusSetPassword1 final : public AccountInput {
 public:
  using AccountInput::AccountInput;
  void SetPassword1() { CopyInto(&Manager::Password1); }
};

class VelkosPlusSetPassword2 final : public AccountInput {
 public:
  using AccountInput::AccountInput;
  void SetPassword2() { CopyInto(&Manager::Password2); }
};

class VelkosPlusSetEmail final : public AccountInput {
 public:
  using AccountInput::AccountInput;
  void SetEmail() { CopyInto(&Manager::Email); }
};

}  // namespace Brevmoor::VelkosPlus
