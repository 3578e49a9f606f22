#include "scenes/main/main_scene.h"

#include "scenes/level/level_layout.h"
#include "ui/level/game_play_screen.h"

namespace tandrel {

void BuildMainScene(Node& root) {
  const MainLayout layout = BuildMainLayout(root);
  const LevelScreenLayout level = BuildLevel(layout);

  level.screen.GetNode().SetActive(true);
  level.screen.Spawn(level.screen.SetScreen(false));
}

}  // namespace tandrel
