#include "shell/external_links_system.h"

#include "engine/services/system.h"

namespace Brevmoor::Common {

using namespace Engine;

void ExternalLinksSystem::OpenAppPage() {
  System::Get().Open(androidAppPageLink);
  System::Get().Quit();
}

void ExternalLinksSystem::OpenMoreGamesLink() { System::Get().Open(googleMoreGamesLink); }

void SharedExternalAppButton::LoadURLInBrowser() { System::Get().Open(GooglePlayLink); }

}  // namespace Brevmoor::Common
