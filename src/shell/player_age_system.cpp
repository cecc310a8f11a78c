#include "shell/player_age_system.h"

#include <charconv>
#include <optional>

#include "framework/input_field_holder.h"
#include "framework/settings_utils.h"
#include "shell/app_ui.h"

namespace Brevmoor::Common {

using namespace Engine;

namespace {

std::optional<int> ParseWholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

void SystemsWithAgeAskPopup::ShowAgeAskPopup(std::function<void(const std::string&)> onEndEdit) {
  ShowPopupBasedOnOrientation("P_AgeAsk", "L_AgeAsk", [&](bool) {
    ageField_ = popup->Owner().GetInChildren<InputFieldHolder>()->inputField;
    ageField_->EditEnded.Add(*this, onEndEdit);
  });
}

void SystemsWithAgeAskPopup::HideAgeAskPopup() {
  // The field ends its editing once more as it goes, and that is not a second answer.
  if (ageField_) ageField_->EditEnded.RemoveAllOf(*this);
  HidePopup();
}

void PlayerAgeSystem::GetAge() {
  SettingsUtils::InitInt(PLAYER_AGE, kNoAge);
  playerAge = SettingsUtils::GetInt(PLAYER_AGE);
  if (ageAcquired()) return Proceed();

  AppUI::HideLoading();
  AppUI::ShowBlocker();
  ShowAgeAskPopup([this](const std::string& text) { SetAge(text); });
}

void PlayerAgeSystem::SetAge(const std::string& text) {
  const std::optional<int> age = ParseWholeNumber(text);
  if (!age) return;

  playerAge = std::max(*age, 0);
  SettingsUtils::SetInt(PLAYER_AGE, playerAge);
  HideAgeAskPopup();
  ShowMsgOnlyPopup(thankYouString);
  After(1, &PlayerAgeSystem::Proceed);
}

void PlayerAgeSystem::Proceed() {
  if (isNotChild()) doIfNotChild.Invoke();
  doNext.Invoke();
}

}  // namespace Brevmoor::Common
