#include "scenes/scenes.h"

#include "engine/scene/scene_tree.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/main/main_scene.h"
#include "scenes/tutorial/tutorial_scene.h"

namespace tandrel {

void RegisterScenes(SceneTree& scenes, const std::string& supportRecipient) {
  scenes.Register(kFirstScene, BuildLoadingScene);
  scenes.Register("TutorialScene", BuildTutorialScene);
  scenes.Register("MainScene", [supportRecipient](Node& root) { BuildMainScene(root, supportRecipient); });
}

}  // namespace tandrel
