#pragma once

#include <string>

namespace Brevmoor::VelkosPlus::VelkosPlusUtils {

inline float DivBy100(int value) { return static_cast<float>(value) / 100; }

// A key that exists is left alone, whatever its kind.
void CreateKeyIfMissing_Int(const std::string& key);
void CreateKeyIfMissing_Float(const std::string& key);
void CreateKeyIfMissing_String(const std::string& key);

}  // namespace Brevmoor::VelkosPlus::VelkosPlusUtils
