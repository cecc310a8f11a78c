/*
 * Resolves what labels say: a term becomes a function that looks its key up anew on each call,
 * while a literal reads the same in every language.
 */
#include "engine/services/text.h"

#include "engine/services/localization.h"

namespace Engine {

std::string Term::Translated() const { return Localization::Get().Translate(Key); }

Text::Text(Term term) : compose_([term = std::move(term)] { return term.Translated(); }) {}

Text Text::Composed(std::function<std::string()> compose) {
  Text text;
  text.compose_ = std::move(compose);
  return text;
}

std::string Text::InEnglish() const { return compose_ ? Localization::Get().InEnglish(compose_) : literal_; }

}  // namespace Engine
