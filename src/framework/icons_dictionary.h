/*
 * Holds sprites by name, to be reached through Instance, with a map that can be searched by
 * string_view without building a string.
 */
#pragma once

#include <map>
#include <string>

#include "engine/ui/image.h"

namespace Brevmoor::Common {

// The contents' icons, by name.
class IconsDictionary final : public Engine::Component {
 public:
  static inline Engine::Ref<IconsDictionary> Instance;

  std::map<std::string, Engine::Sprite, std::less<>> Entries;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Brevmoor::Common
