#pragma once

#include <string>
#include <utility>
#include <vector>

// The last 1,000 events, kept in a table of the store. Nothing leaves the device.
namespace Engine::Analytics {

using Entries = std::vector<std::pair<std::string, std::string>>;

struct Record {
  std::string Name;
  Entries Values;
  bool operator==(const Record&) const = default;
};

void Send(const std::string& name, const Entries& entries);
// Oldest first.
std::vector<Record> Recorded();

}  // namespace Engine::Analytics
