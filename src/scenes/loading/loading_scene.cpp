/*
 * Sets up the managers of the first scene and its view, and lets the loader's hold event start the
 * logo's exit.
 */
#include "scenes/loading/loading_scene.h"

#include "foundation/startup/debugger_initializer.h"
#include "foundation/startup/loader_manager.h"
#include "scenes/common_managers.h"
#include "scenes/loading/debug_console_overlay.h"
#include "scenes/loading/loading_view.h"
#include "ui/logo_entry.h"

namespace tandrel {

void BuildLoadingScene(Node& root) {
  AddPersistentManagers(root);
  AddCommonManagers(root);
  auto& loader = AddManager<LoaderManager>(root);
  // Passed as a function, so the console is not built unless the initializer calls it.
  AddManager<DebuggerInitializer>(root, ShowDebugConsole);

  loader.onHoldStarted.Subscribe(AddLoadingView(root), &LogoEntry::LeaveIn);
}

}  // namespace tandrel
