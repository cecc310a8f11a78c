#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/service.h"

namespace Engine {

struct Language {
  std::string_view Name;  // Also the name of its file in assets/languages.
  std::string_view Code;
  std::string_view OwnName;
};

class Localization : public Service<Localization> {
 public:
  using Terms = std::unordered_map<std::string, std::string>;

  // Starts in the remembered language, else the system's, else English. Throws if English is missing.
  Localization();

  static std::span<const Language> Languages();
  // A language's file as keys and texts; empty when it cannot be read.
  static Terms ReadTerms(std::string_view languageName);

  const Language& CurrentLanguage() const { return *language_; }
  // The choice is remembered. An unknown name changes nothing.
  void SetLanguage(std::string_view name);
  // Rises with every change of language, which is how labels notice one.
  unsigned Revision() const { return revision_; }

  std::string Translate(const std::string& key) const;
  // Runs `compose` with every term reading as English.
  std::string InEnglish(const std::function<std::string()>& compose);

 private:
  void Use(const Language& language);

  const Language* language_ = nullptr;
  Terms english_, current_;
  unsigned revision_ = 0;
  bool forceEnglish_ = false;
};

}  // namespace Engine
