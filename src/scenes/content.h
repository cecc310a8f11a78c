#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"
#include "engine/world/material.h"

namespace Brevmoor::Velkos {

// One themed variant of the game, as its file gives it. The file may have been downloaded, so it holds
// only words, numbers and colours, and every one of them is checked.
struct Content {
  static constexpr int kFaceCount = 54;
  static constexpr int kNoSuit = 4;

  struct Card {
    int Suit = kNoSuit;  // Spade, heart, diamond, club, none.
    int Value = 0;
  };
  struct SoundSettings {
    std::string Instrument;
    bool PlayFromSharedSounds = false;
    bool PlayAdditionalSounds = false;
    bool PlayBoing = false;
    bool PlaySelected = false;
    bool PlaySharedWhenOff = false;
  };

  std::string Name;
  Engine::Palette Colors;
  std::vector<int> IconFaces;  // Four face numbers, or none.
  std::string Notice;
  SoundSettings Sound;
  std::shared_ptr<const Engine::FaceSheet> Sheet;
  std::array<Card, kFaceCount> Cards;

  // Null, with the reason in the log, for a text that is not a sound content.
  static std::shared_ptr<const Content> Parse(std::string_view json);
  // The content of that name among the assets, if there is one.
  static std::shared_ptr<const Content> Shipped(const std::string& name);

  // Four tiles in a square, or a neutral icon.
  Engine::Sprite Icon() const;
};

// The base scene is built before the content's own, and so listens to this for whatever it shows of the
// content. Nobody keeps the content itself: its faces take room on the GPU for as long as its sheet lives.
inline Engine::Global<Engine::Event<const Content&>> ContentLoaded;

}  // namespace Brevmoor::Velkos
