/*
 * Lays the entries of a JSON text over the present settings. Entry() tells an absent entry, which
 * leaves the setting as it was, from one of the wrong type, which throws; settings read before the
 * throw have already changed.
 */
#include "engine/services/deployment.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {
namespace {

using Json = nlohmann::json;

// The faults name the entry and never its value, which may be the signing key.
const Json* Entry(const Json& object, const std::string& name, Json::value_t type, const char* kind) {
  const auto found = object.find(name);
  if (found == object.end()) return nullptr;
  if (found->type() != type) throw std::runtime_error("\"" + name + "\" must be " + kind);
  return &*found;
}

void ReadText(const Json& object, const std::string& name, std::string& text) {
  if (const Json* value = Entry(object, name, Json::value_t::string, "a text")) text = *value;
}

}  // namespace

void DeploymentSettings::Override(std::string_view json) {
  // Malformed text gives a discarded value instead of a parse exception, so it fails the object
  // test too.
  const Json root = Json::parse(json, nullptr, false);
  if (!root.is_object()) throw std::runtime_error("it is not a JSON object");

  ReadText(root, "remoteConfigUrl", RemoteConfigUrl);
  ReadText(root, "signingKey", SigningKey);
  // The type must match exactly, so -1 and 2.5 are refused.
  if (const Json* presses = Entry(root, "devModePresses", Json::value_t::number_unsigned, "a whole number")) {
    // Compared in 64 bits before narrowing, so a huge number becomes the largest int and does not
    // wrap.
    DevModePresses =
        int(std::min<std::uint64_t>(presses->get<std::uint64_t>(), std::numeric_limits<int>::max()));
  }
  if (const Json* addresses = Entry(root, "addresses", Json::value_t::object, "an object")) {
    // Merges by key: addresses that the text does not mention remain.
    for (const auto& address : addresses->items())
      ReadText(*addresses, address.key(), Addresses[address.key()]);
  }
  if (const Json* links = Entry(root, "links", Json::value_t::object, "an object")) {
    ReadText(*links, "terms", Links.Terms);
    ReadText(*links, "privacy", Links.Privacy);
    ReadText(*links, "like", Links.Like);
    ReadText(*links, "appPage", Links.AppPage);
    ReadText(*links, "moreGames", Links.MoreGames);
  }
}

}  // namespace Engine
