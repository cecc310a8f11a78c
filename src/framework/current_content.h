#pragma once

#include <string>

#include "engine/core/global.h"

namespace Brevmoor::Common {

// A kind of content.
class ContentTypeData {
 public:
  ContentTypeData() = default;
  ContentTypeData(std::string name, bool usesBaseScene)
      : _name(std::move(name)), _usesBaseScene(usesBaseScene) {}

  // Also the name of its theme, and the start of its base scene's key.
  const std::string& Name() const { return _name; }
  bool UsesBaseScene() const { return _usesBaseScene; }

 private:
  std::string _name;
  bool _usesBaseScene = false;
};

// The content that was launched last. It is kept after the return to the selector.
class CurrentContent {
 public:
  static inline Engine::Global<std::string> LeaderboardsCode;

  static void SetTypeAndName(const ContentTypeData& contentType, std::string contentName);
  static void ClearTypeAndName();

  // The texts are empty while there is no such thing.
  static std::string Type();
  static const std::string& Name() { return *_name; }
  static bool UsesBaseScene();
  static std::string BaseSceneName();

 private:
  static inline Engine::Global<ContentTypeData> _type;
  static inline Engine::Global<std::string> _name;
};

}  // namespace Brevmoor::Common
