/*
 * Turns term keys into text in the current language, else in English, else gives the key itself
 * back. The constructor reads English first, since lookups fall back on it, then takes the stored
 * language, the first known one of the system's, or English. Each change of language goes through
 * Use(), which replaces the second table of terms and raises the revision.
 */
#include "engine/services/localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/services/storage.h"
#include "engine/services/system.h"

namespace Engine {
namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kLanguageKey = "language";

// The first text of a row is also what SetLanguage() stores. If one is respelled, a choice stored
// under the old spelling matches no row, and the start goes on to the system's languages.
constexpr Language kLanguages[] = {
    {"Czech", "cs", "Čeština"},          {"Danish", "da", "Dansk"},
    {"Dutch", "nl", "Nederlands"},       {"English", "en", "English"},
    {"Filipino", "fil", "Filipino"},     {"Finnish", "fi", "Suomi"},
    {"French", "fr", "Français"},        {"German", "de", "Deutsch"},
    {"Greek", "el", "Ελληνικά"},         {"Hindi", "hi", "हिन्दी"},
    {"Hungarian", "hu", "Magyar"},       {"Indonesian", "id", "Bahasa Indonesia"},
    {"Italian", "it", "Italiano"},       {"Japanese", "ja", "日本語"},
    {"Korean", "ko", "한국어"},          {"Malay", "ms", "Bahasa Melayu"},
    {"Norwegian", "nb", "Norsk bokmål"}, {"Norwegian (Nynorsk)", "nn", "Norsk nynorsk"},
    {"Polish", "pl", "Polski"},          {"Portuguese", "pt", "Português"},
    {"Russian", "ru", "Русский"},        {"Spanish", "es", "Español"},
    {"Swedish", "sv", "Svenska"},        {"Thai", "th", "ไทย"},
    {"Turkish", "tr", "Türkçe"},         {"Ukranian", "uk", "Українська"},
    {"Vietnamese", "vi", "Tiếng Việt"},
};

// The match is exact, case included. The result points into the constant table, so it may be kept
// for the whole run.
const Language* Find(std::string_view Language::*field, std::string_view value) {
  const Language* found = std::ranges::find(kLanguages, value, field);
  return found == std::end(kLanguages) ? nullptr : found;
}

const Language& FirstLanguage() {
  // With nothing stored this looks up an empty name, which no row has, and so falls through to the
  // system's languages.
  if (auto* stored = Find(&Language::Name, Storage::PlatformSettings().GetString(kLanguageKey)))
    return *stored;
  for (const std::string& code : System::Get().PreferredLanguages()) {
    // Systems also know Norwegian as "no" and Filipino as "tl".
    if (auto* known = Find(&Language::Code, code == "no" ? "nb" : code == "tl" ? "fil" : code)) return *known;
  }
  // Dereferenced unchecked, so the table must keep its row for English.
  return *Find(&Language::Name, kEnglish);
}

}  // namespace

Localization::Localization() : english_(ReadTerms(kEnglish)) {
  if (english_.empty()) throw std::runtime_error("the asset languages/English.json cannot be read");
  Use(FirstLanguage());
}

std::span<const Language> Localization::Languages() { return kLanguages; }

// Joins the two levels of the file into one key: {"menu": {"play": "Go"}} gives "menu.play" with
// the text "Go". Values that are not strings are left out.
Localization::Terms Localization::ReadTerms(std::string_view languageName) {
  const auto file = System::Get().ReadAsset("languages/" + std::string(languageName) + ".json");
  // With exceptions off, a missing file (read as empty text) and broken JSON both give a discarded
  // value, which is no object, so the terms stay empty.
  const auto root = nlohmann::json::parse(file.value_or(""), nullptr, false);
  Terms terms;
  if (!root.is_object()) return terms;
  for (const auto& section : root.items()) {
    for (const auto& term : section.value().items()) {
      if (term.value().is_string()) terms[section.key() + "." + term.key()] = term.value();
    }
  }
  return terms;
}

void Localization::SetLanguage(std::string_view name) {
  const Language* language = Find(&Language::Name, name);
  if (!language) return;
  Storage::PlatformSettings().SetString(kLanguageKey, name);
  Use(*language);
}

// Keeps the address of `language`, which must therefore be a row of the table. English leaves the
// current terms empty, because its own are loaded already; a file that cannot be read has the same
// effect, and all text then reads as English.
void Localization::Use(const Language& language) {
  language_ = &language;
  current_ = language.Name == kEnglish ? Terms{} : ReadTerms(language.Name);
  ++revision_;
}

std::string Localization::Translate(const std::string& key) const {
  if (const auto found = current_.find(key); found != current_.end() && !forceEnglish_) return found->second;
  const auto found = english_.find(key);
  return found != english_.end() ? found->second : key;
}

std::string Localization::InEnglish(const std::function<std::string()>& compose) {
  const bool before = std::exchange(forceEnglish_, true);
  std::string text = compose();
  // Puts back the earlier value and not plain false, so that a call nested inside another leaves
  // the outer one in English.
  forceEnglish_ = before;
  return text;
}

}  // namespace Engine
