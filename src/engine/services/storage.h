#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/services/store.h"

namespace Engine {

// A table of the store, held in memory. A key that is absent or of another kind reads as the default.
class Table {
 public:
  using Values = std::map<std::string, Store::Value, std::less<>>;

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  const Values& All() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Store::Value value);
  void Erase(std::string_view key);
  void Clear();

 private:
  friend class Storage;
  template <class T>
  const T* Find(std::string_view key) const;

  Values values_;
  std::set<std::string> changed_;
};

// Reads each table once and writes all of a frame's changes, in all tables, as one transaction.
class Storage : public Service<Storage> {
 public:
  explicit Storage(Store& store) : store_(store) {}

  // The game's own keys.
  static Table& Preferences() { return Get().Open("preferences"); }
  // What the engine and the platform remember for themselves, such as the language and the window.
  static Table& PlatformSettings() { return Get().Open("platform"); }
  Table& Open(std::string_view name);

  // Changes that the store refuses stay pending and go out, together with newer ones, when it recovers.
  bool Commit();
  // As Commit(), but leaves a store that has just refused alone for a while.
  void CommitFrame(double now);

 private:
  Store& store_;
  std::map<std::string, Table, std::less<>> tables_;
  double nextAttempt_ = 0;
};

}  // namespace Engine
