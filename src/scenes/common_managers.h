#pragma once

#include <utility>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace tandrel {

// Puts a manager on a node of its own, named after it.
template <typename Manager, typename... Args>
Manager& AddManager(Node& parent, Args&&... args) {
  return parent.AddChild(TypeName(typeid(Manager))).Add<Manager>(std::forward<Args>(args)...);
}

// What every scene holds. Call it first, so that these are woken before whatever uses them.
void AddCommonManagers(Node& root);

// What the first scene sets up for the whole run.
void AddPersistentManagers(Node& root);

}  // namespace tandrel
