/*
 * Passes each setting through to the platform's preference storage, where toggles live as the
 * integers 1 and 0. The Init functions test for presence, not value, so a stored 0 survives a
 * later default.
 */
#include "framework/settings_utils.h"

#include "engine/services/storage.h"

namespace Brevmoor::Common::SettingsUtils {

using Engine::Storage;

void InitInt(std::string_view key, int value) {
  if (!HasKey(key)) SetInt(key, value);
}

void InitFloat(std::string_view key, float value) {
  if (!HasKey(key)) SetFloat(key, value);
}

void InitString(std::string_view key, std::string_view value) {
  if (!HasKey(key)) SetString(key, value);
}

void InitToggle(std::string_view key, bool value) { InitInt(key, value ? 1 : 0); }

int GetInt(std::string_view key) { return Storage::Preferences().GetInt(key); }
float GetFloat(std::string_view key) { return Storage::Preferences().GetFloat(key); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Storage::Preferences().GetString(key, fallback);
}
// Exactly 1 counts as on, so a key that was given 2 through SetInt() reads as false here.
bool GetToggle(std::string_view key) { return GetInt(key) == 1; }

void SetInt(std::string_view key, int value) { Storage::Preferences().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Storage::Preferences().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Storage::Preferences().SetString(key, value); }
void SetToggle(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool HasKey(std::string_view key) { return Storage::Preferences().Has(key); }
void DeleteKey(std::string_view key) { Storage::Preferences().Erase(key); }
// This empties the whole key space, including the stored orientation choice, not just one owner's
// keys.
void ClearAllSettings() { Storage::Preferences().Clear(); }

}  // namespace Brevmoor::Common::SettingsUtils
