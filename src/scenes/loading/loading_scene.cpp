#include "scenes/loading/loading_scene.h"

#include "engine/ui/canvas.h"
#include "scenes/theme.h"

namespace tandrel {

void BuildLoadingScene(Node& root) {
  AddCanvas(root, "Loading", CanvasKind::Screen, Layer::kScreens);
}

}  // namespace tandrel
