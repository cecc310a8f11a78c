/*
 * Keeps the launched content's type and name as shared state and derives the base scene's name
 * from the type, so a type "Quiz" that uses one gives "QuizBase".
 */
#include "framework/current_content.h"

namespace Brevmoor::Common {

void CurrentContent::SetTypeAndName(const ContentTypeData& contentType, std::string contentName) {
  *_type = contentType;
  *_name = std::move(contentName);
}

void CurrentContent::ClearTypeAndName() { SetTypeAndName({}, {}); }

std::string CurrentContent::Type() { return _type->Name(); }

bool CurrentContent::UsesBaseScene() { return _type->UsesBaseScene(); }

std::string CurrentContent::BaseSceneName() { return UsesBaseScene() ? Type() + "Base" : ""; }

}  // namespace Brevmoor::Common
