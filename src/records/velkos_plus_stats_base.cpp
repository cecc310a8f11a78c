/*
 * Loads and resets single statistics in the settings, and queues statistics for submission. The
 * Add methods differ only in two flags: whether the value is a time, and whether the game's name
 * goes with it, as it does for bests but not for totals. SubmitStats starts the walk over the
 * queue.
 */
#include "records/velkos_plus_stats_base.h"

#include <fmt/core.h>

#include "achievements/velkos_plus_account_manager.h"
#include "framework/editor_debug.h"
#include "framework/settings_utils.h"
#include "records/velkos_plus_utils.h"

namespace Brevmoor::VelkosPlus {

using namespace Common;
using namespace Engine;

void VelkosPlusStatsBase::LoadStat_Local(int& stat, const std::string& key) {
  VelkosPlusUtils::CreateKeyIfMissing_Int(key);
  stat = SettingsUtils::GetInt(key);
}

void VelkosPlusStatsBase::LoadStat_Local(float& stat, const std::string& key) {
  VelkosPlusUtils::CreateKeyIfMissing_Int(key);
  stat = SettingsUtils::GetFloat(key);
}

void VelkosPlusStatsBase::ResetStat(int& stat, const std::string& key) {
  // The assignment yields the 0 that is saved, so the variable and the stored key are reset
  // together.
  SettingsUtils::SetInt(key, stat = 0);
}

void VelkosPlusStatsBase::ResetStat(float& stat, const std::string& key) {
  SettingsUtils::SetFloat(key, stat = 0);
}

void VelkosPlusStatsBase::AddTotalStat(std::string key, float value) {
  statsToSubmit->emplace_back(std::move(key), value, VALUE_IS_NOT_TIME, DONT_SUBMIT_GAME_NAME);
}

void VelkosPlusStatsBase::AddTotalTimeStat(std::string key, float seconds) {
  // Pass seconds; the StatToSubmit constructor turns them into hundredths.
  statsToSubmit->emplace_back(std::move(key), seconds, VALUE_IS_TIME, DONT_SUBMIT_GAME_NAME);
}

void VelkosPlusStatsBase::AddBestStat(std::string key, float value) {
  statsToSubmit->emplace_back(std::move(key), value, VALUE_IS_NOT_TIME, SUBMIT_GAME_NAME);
}

void VelkosPlusStatsBase::AddBestTimeStat(std::string key, float seconds) {
  statsToSubmit->emplace_back(std::move(key), seconds, VALUE_IS_TIME, SUBMIT_GAME_NAME);
}

void VelkosPlusStatsBase::SubmitStats() {
  // Sign-in is checked once, before the walk. Without it the queue stays as it is.
  if (VelkosPlusAccountManager::IsAuthenticated()) Start(DoSubmitStats());
}

// Does not empty the queue, so another walk repeats the same entries unless ResetStatsToSubmit is
// called first.
Routine VelkosPlusStatsBase::DoSubmitStats() {
  // By index, since the queue may change during a wait.
  for (std::size_t i = 0; i < statsToSubmit->size(); ++i) {
    statToSubmit = (*statsToSubmit)[i];
    EditorDebug::Log(fmt::format("Submitting {}. Value: {}", statToSubmit->Name, statToSubmit->Value));
    co_await Seconds{kSubmitInterval};
  }
  co_await Seconds{kSubmitEndDelay};
}

}  // namespace Brevmoor::VelkosPlus
