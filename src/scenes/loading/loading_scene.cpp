#include "scenes/loading/loading_scene.h"

#include "engine/ui/canvas.h"
#include "foundation/startup/debugger_initializer.h"
#include "foundation/startup/loader_manager.h"
#include "scenes/common_managers.h"
#include "scenes/loading/debug_console_overlay.h"
#include "scenes/theme.h"

namespace tandrel {

void BuildLoadingScene(Node& root) {
  AddPersistentManagers(root);
  AddCommonManagers(root);
  AddManager<LoaderManager>(root);
  AddManager<DebuggerInitializer>(root, ShowDebugConsole);

  AddCanvas(root, "Loading", CanvasKind::Screen, Layer::kScreens);
}

}  // namespace tandrel
