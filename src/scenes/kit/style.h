/*
 * Gives the screens one set of paints, lengths, text looks and anchor points as compile-time
 * constants, so that a change here reaches each place that uses them. Paints are either fixed
 * colours or roles of the theme, with a lower alpha where what lies behind should show through.
 * The text looks build on the inks, which therefore have to be defined first.
 */
#pragma once

#include "engine/services/typesetter.h"
#include "engine/ui/theme.h"

// The look that all screens share. Lengths are canvas units, which are pixels in the default window.
namespace Brevmoor::Common::Style {

inline constexpr Engine::Paint kInk{Engine::kWhite};
inline constexpr Engine::Paint kSoftInk{Engine::Color::Hex(0xffffff, 0.8f)};
inline constexpr Engine::Paint kWarningInk{Engine::Color::Hex(0xffc2bb)};
inline constexpr Engine::Paint kAccent{Engine::Paint::Role::Accent};
inline constexpr Engine::Paint kOnAccent{Engine::Paint::Role::OnAccent};
// White at a low alpha takes on the tone of whatever is behind it. Buttons are a little stronger
// than panels, 0.12 against 0.08, so that one lying on the other can still be told apart.
inline constexpr Engine::Paint kButtonFill{Engine::Color::Hex(0xffffff, 0.12f)};
inline constexpr Engine::Paint kPanelFill{Engine::Color::Hex(0xffffff, 0.08f)};
inline constexpr Engine::Paint kWarningFill{Engine::Color::Hex(0xff5a4a, 0.22f)};
inline constexpr Engine::Paint kHighlightFill{Engine::Paint::Role::Accent, 0.22f};
inline constexpr Engine::Paint kCardFill{Engine::Paint::Role::Card};  // Opaque, for popups and notices.
inline constexpr Engine::Paint kDenseFill{Engine::Paint::Role::Card, 0.88f};  // Readable over fireworks.
inline constexpr Engine::Paint kDimmer{Engine::Paint::Role::Deep, 0.72f};  // Over all that is behind a popup.

inline constexpr float kMargin = 28;  // Between a screen's edge and its contents.
inline constexpr float kGap = 12;
inline constexpr float kRadius = 20;
inline constexpr float kPanelRadius = 26;
inline constexpr float kButtonHeight = 64;
inline constexpr float kSmallestControl = 48;
inline constexpr float kIconButtonSize = 60;
inline constexpr float kMenuWidth = 428;

// A look that names no ink is drawn in kInk. Of the looks below, only kDetail and kCaption name
// another.
struct TextLook {
  Engine::TextStyle Type;
  Engine::Paint Ink = kInk;
};

inline constexpr TextLook kLogo{{.Typeface = Engine::Font::Title, .Size = 60}};
inline constexpr TextLook kTitle{{.Typeface = Engine::Font::Title, .Size = 36}};
inline constexpr TextLook kHeadline{{.Typeface = Engine::Font::Bold, .Size = 32}};
inline constexpr TextLook kBigValue{{.Typeface = Engine::Font::Bold, .Size = 42}};
inline constexpr TextLook kValue{{.Typeface = Engine::Font::Bold, .Size = 26}};
inline constexpr TextLook kStrong{{.Typeface = Engine::Font::SemiBold, .Size = 22}};
inline constexpr TextLook kBody{{.Typeface = Engine::Font::Regular, .Size = 20}};
inline constexpr TextLook kDetail{{.Typeface = Engine::Font::Regular, .Size = 17}, kSoftInk};
inline constexpr TextLook kCaption{{.Typeface = Engine::Font::SemiBold, .Size = 14, .Capitals = true},
                                   kSoftInk};

// Points of a rectangle, for Node::At().
inline constexpr Engine::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
// The first number runs from 0 at the left to 1 at the right, the second from 0 at the bottom to 1
// at the top.
inline constexpr Engine::Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Engine::Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace Brevmoor::Common::Style
