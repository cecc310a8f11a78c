/*
 * Multiplies a paint's tint by the current palette's colour for its role, looked up at each call,
 * so a paint that is kept follows a change of theme.
 */
#include "engine/ui/theme.h"

namespace Engine {

Color Paint::Resolved() const {
  const Palette& colors = Theme::Get().Current();
  switch (Source) {
    case Role::Fixed: break;
    case Role::Glow: return colors.Glow * Tint;
    case Role::Deep: return colors.Deep * Tint;
    case Role::Accent: return colors.Accent * Tint;
    case Role::OnAccent: return colors.OnAccent * Tint;
    case Role::Card: return Mix(Mix(colors.Glow, colors.Deep, 0.25f), kWhite, 0.04f) * Tint;
  }
  return Tint;
}

void Theme::Define(const std::string& theme, const std::string& variant, const Palette& palette) {
  variants_[{theme, variant}] = palette;
}

void Theme::Activate(const std::string& theme, const std::string& variant) {
  // Copies the palette, so defining the variant again shows only after another Activate.
  if (const auto found = variants_.find({theme, variant}); found != variants_.end()) current_ = found->second;
}

}  // namespace Engine
