/*
 * Makes sure that a settings key exists, through the Init function for its kind and a default of 0
 * or empty text.
 */
#include "records/velkos_plus_utils.h"

#include "framework/settings_utils.h"

namespace Brevmoor::VelkosPlus::VelkosPlusUtils {

void CreateKeyIfMissing_Int(const std::string& key) { Common::SettingsUtils::InitInt(key, 0); }
void CreateKeyIfMissing_Float(const std::string& key) { Common::SettingsUtils::InitFloat(key, 0); }
void CreateKeyIfMissing_String(const std::string& key) { Common::SettingsUtils::InitString(key, ""); }

}  // namespace Brevmoor::VelkosPlus::VelkosPlusUtils
