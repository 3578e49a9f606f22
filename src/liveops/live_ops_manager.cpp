#include "liveops/live_ops_manager.h"

#include "ui/home/home_screen_controller.h"

namespace tandrel {

bool LiveOpsManager::IsMainSceneOpen() {
  return static_cast<bool>(HomeScreenController::Find());
}

}  // namespace tandrel
