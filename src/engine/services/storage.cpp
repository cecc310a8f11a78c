/*
 * Holds the store's tables in memory, along with the keys changed since the last successful write.
 * Getters and setters touch only memory; Commit() collects the changed keys of all open tables and
 * hands them to the store in one Write().
 */
#include "engine/services/storage.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

constexpr double kRetrySeconds = 2;

}  // namespace

// Kinds are not converted: a number set with SetInt() is no double, so GetFloat() gives its
// fallback.
template <class T>
const T* Table::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Table::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  return value && std::in_range<int>(*value) ? int(*value) : fallback;
}

float Table::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  // NaN fails this comparison as well, so it reads as the fallback, like a value too large for a
  // float.
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? float(*value) : fallback;
}

std::string Table::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Table::Set(std::string_view key, Store::Value value) {
  const auto [place, added] = values_.try_emplace(std::string(key));
  // A new key is marked even if its value equals the empty one just made for it; otherwise it
  // would never be written.
  if (!added && place->second == value) return;
  place->second = std::move(value);
  changed_.emplace(key);
}

void Table::Erase(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Comes before the erase, because `key` may be a view of the very string that the entry owns.
  changed_.emplace(key);
  values_.erase(found);
}

void Table::Clear() {
  for (const auto& entry : values_) changed_.insert(entry.first);
  values_.clear();
}

Table& Storage::Open(std::string_view name) {
  if (const auto found = tables_.find(name); found != tables_.end()) return found->second;
  Table& table = tables_[std::string(name)];
  for (Store::Row& row : store_.Read(std::string(name))) {
    // Bypasses Set(), so that rows just read do not count as changes.
    table.values_.emplace(std::move(row.Key), std::move(row.Content));
  }
  return table;
}

bool Storage::Commit() {
  std::vector<Store::Change> changes;
  for (const auto& [name, table] : tables_) {
    for (const std::string& key : table.changed_) {
      // Looks up the present value, so several changes to one key go out as one. A key that is no
      // longer there goes out with no value.
      const auto found = table.values_.find(key);
      changes.push_back(
          {name, key, found == table.values_.end() ? std::nullopt : std::optional(found->second)});
    }
  }
  if (changes.empty()) return true;
  if (!store_.Write(changes)) return false;
  // Reached only after a successful write; after a refusal the marks remain for the next attempt.
  for (auto& entry : tables_) entry.second.changed_.clear();
  return true;
}

void Storage::CommitFrame(double now) {
  // A refusal at 10 puts the next attempt at 12. Calling Commit() directly ignores this pause.
  if (now >= nextAttempt_ && !Commit()) nextAttempt_ = now + kRetrySeconds;
}

}  // namespace Engine
