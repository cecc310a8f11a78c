#pragma once

#include <functional>
#include <string>

namespace Engine {

// The key of a localized text, such as "menu.play" for "play" in the section "menu" of a language file.
struct Term {
  std::string Key;

  // In the current language; else in English; else the key itself.
  std::string Translated() const;
};

// What a label says. One made from a term or a function follows every change of language.
class Text {
 public:
  Text() = default;
  Text(std::string literal) : literal_(std::move(literal)) {}
  Text(const char* literal) : literal_(literal) {}
  Text(Term term);
  // `compose` is run again in each new language, so it captures values, not things that can end.
  static Text Composed(std::function<std::string()> compose);

  std::string Resolved() const { return compose_ ? compose_() : literal_; }
  std::string InEnglish() const;

 private:
  std::string literal_;
  std::function<std::string()> compose_;
};

}  // namespace Engine
