#include "scenes/common_managers.h"

#include "foundation/event_system_controller.h"
#include "foundation/new_install_manager.h"
#include "foundation/sound_manager.h"

namespace tandrel {

void AddCommonManagers(Node& root) {
  AddManager<EventSystemController>(root);
  AddManager<SoundManager>(root);
  AddManager<NewInstallManager>(root);
}

}  // namespace tandrel
