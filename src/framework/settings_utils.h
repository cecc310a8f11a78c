#pragma once

#include <string>
#include <string_view>

// The game's stored state: one flat space of keys. A key's owner declares it with its default at creation,
// reads it, and stores every change at once.
namespace Brevmoor::Common::SettingsUtils {

// These write only when the key is absent.
void InitInt(std::string_view key, int value);
void InitFloat(std::string_view key, float value);
void InitString(std::string_view key, std::string_view value);
void InitToggle(std::string_view key, bool value);

// An absent key reads as 0, the fallback or false, and stays absent.
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback);
bool GetToggle(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetToggle(std::string_view key, bool value);

// For an option that is kept in a field: declares it and answers its value; inverts it and stores it.
inline bool LoadToggle(std::string_view key, bool fallback) {
  InitToggle(key, fallback);
  return GetToggle(key);
}
inline void FlipToggle(std::string_view key, bool& option) { SetToggle(key, option = !option); }

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void ClearAllSettings();

}  // namespace Brevmoor::Common::SettingsUtils
