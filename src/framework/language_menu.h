/*
 * Switches the language by passing a name to the localisation service. The methods without
 * arguments each supply a fixed name and go through SetTo, which also takes a name directly. The
 * class stores no choice of its own, so there is nothing here to keep in step with the service.
 */
#pragma once

#include "engine/services/localization.h"
#include "framework/systems_with_ui_base.h"

namespace Brevmoor::Common {

// The base of the language screen. The localisation itself remembers the choice.
class LanguageMenu : public SystemsWithUIBase {
 public:
  // These names are lookup keys and must match the localisation data, so a name can't be changed
  // here alone.
  void SetToCzech() { SetTo("Czech"); }
  void SetToDanish() { SetTo("Danish"); }
  void SetToDutch() { SetTo("Dutch"); }
  void SetToEnglish() { SetTo("English"); }
  void SetToFilipino() { SetTo("Filipino"); }
  void SetToFinnish() { SetTo("Finnish"); }
  void SetToFrench() { SetTo("French"); }
  void SetToGerman() { SetTo("German"); }
  void SetToGreek() { SetTo("Greek"); }
  void SetToHindi() { SetTo("Hindi"); }
  void SetToHungarian() { SetTo("Hungarian"); }
  void SetToIndonesian() { SetTo("Indonesian"); }
  void SetToItalian() { SetTo("Italian"); }
  void SetToJapanese() { SetTo("Japanese"); }
  void SetToKorean() { SetTo("Korean"); }
  void SetToMalay() { SetTo("Malay"); }
  // Bokmål goes by the plain name here, while Nynorsk has one of its own.
  void SetToNorwegianBokmal() { SetTo("Norwegian"); }
  void SetToNorwegianNynorsk() { SetTo("Norwegian (Nynorsk)"); }
  void SetToPolish() { SetTo("Polish"); }
  void SetToPortuguese() { SetTo("Portuguese"); }
  void SetToRussian() { SetTo("Russian"); }
  void SetToSpanish() { SetTo("Spanish"); }
  void SetToSwedish() { SetTo("Swedish"); }
  void SetToThai() { SetTo("Thai"); }
  void SetToTurkish() { SetTo("Turkish"); }
  void SetToUkranian() { SetTo("Ukranian"); }
  void SetToVietnamese() { SetTo("Vietnamese"); }

  // By the language's name in the localisation data.
  void SetTo(std::string_view language) { Engine::Localization::Get().SetLanguage(language); }

 protected:
  LanguageMenu() = default;
};

}  // namespace Brevmoor::Common
