#include "scenes/scenes.h"

#include "engine/scene/scene_tree.h"
#include "scenes/loading/loading_scene.h"

namespace tandrel {

void RegisterScenes(SceneTree& scenes) {
  scenes.Register(kFirstScene, BuildLoadingScene);
}

}  // namespace tandrel
