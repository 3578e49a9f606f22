/*
 * Kills all tweens whenever a scene other than "Initial" is unloaded, through a subscription made
 * at set-up.
 */
#include "foundation/event_manager.h"

#include "engine/scene/scene_tree.h"

namespace tandrel::Managers {

void EventManager::AdditionalSetup() {
  SceneTree::Current().sceneUnloaded.Subscribe(*this, [](const std::string& scene) {
    if (scene != "Initial") KillAllTweens();
  });
}

}  // namespace tandrel::Managers
