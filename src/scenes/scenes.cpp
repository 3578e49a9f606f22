#include "scenes/scenes.h"

#include "engine/scene/scene_tree.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/main/main_scene.h"

namespace tandrel {

void RegisterScenes(SceneTree& scenes) {
  scenes.Register(kFirstScene, BuildLoadingScene);
  scenes.Register("MainScene", BuildMainScene);
}

}  // namespace tandrel
