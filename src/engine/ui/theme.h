#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Engine {

struct Palette {
  Color Glow = Color::Hex(0x332c7a);  // The middle of the background.
  Color Deep = Color::Hex(0x110f2a);  // Its edges.
  Color Accent = Color::Hex(0xffc94a);
  Color OnAccent = Color::Hex(0x1d1833);
};

// A colour that may follow the theme.
struct Paint {
  enum class Role { Fixed, Glow, Deep, Accent, OnAccent, Card };

  constexpr Paint(Color color = kWhite) : Tint(color) {}
  constexpr Paint(Role role, float alpha = 1) : Source(role), Tint(kWhite.WithAlpha(alpha)) {}

  Role Source = Role::Fixed;
  Color Tint;  // Multiplies the theme's colour.

  Color Resolved() const;
};

class Theme : public Service<Theme> {
 public:
  void Define(const std::string& theme, const std::string& variant, const Palette& palette);
  // A variant that was never defined changes nothing.
  void Activate(const std::string& theme, const std::string& variant);
  void ActivateDefault() { current_ = {}; }
  const Palette& Current() const { return current_; }

 private:
  std::map<std::pair<std::string, std::string>, Palette> variants_;
  Palette current_;
};

}  // namespace Engine
