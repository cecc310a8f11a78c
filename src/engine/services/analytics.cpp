/*
 * Keeps a rolling log of events in one storage table, each a JSON text under a serial number.
 * Send() appends and trims from the oldest end, and Recorded() reads the rows back in key order,
 * passing over those it cannot use.
 */
#include "engine/services/analytics.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/services/storage.h"

namespace Engine::Analytics {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kKeptEvents = 1000;

// The keys are serial numbers of one width, so the table's order is the events'.
Table& Events() { return Storage::Get().Open("analytics"); }

}  // namespace

void Send(const std::string& name, const Entries& entries) {
  Table& events = Events();
  // Stays 0 for an empty table, so the first key is 000000000001. Otherwise numbering goes on from
  // the newest key, whatever has been trimmed.
  std::uint64_t last = 0;
  if (!events.All().empty()) {
    const std::string& key = events.All().rbegin()->first;
    std::from_chars(key.data(), key.data() + key.size(), last);
  }
  Json values = Json::object();
  for (const auto& [key, value] : entries) values[key] = value;
  const Json event = {{"name", name}, {"values", values}};
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  events.SetString(fmt::format("{:012}", last + 1),
                   event.dump(-1, ' ', false, Json::error_handler_t::replace));

  while (events.All().size() > kKeptEvents) events.Erase(events.All().begin()->first);
}

std::vector<Record> Recorded() {
  std::vector<Record> records;
  for (const auto& row : Events().All()) {
    // Parsing does not throw: a broken text yields a discarded value, which is no object.
    Json event = Json::parse(Events().GetString(row.first), nullptr, false);
    if (!event.is_object() || !event["name"].is_string()) continue;
    Record& record = records.emplace_back(Record{event["name"], {}});
    for (const auto& entry : event["values"].items()) {
      if (entry.value().is_string()) record.Values.emplace_back(entry.key(), entry.value());
    }
  }
  return records;
}

}  // namespace Engine::Analytics
