#pragma once

#include "engine/core/ref.h"

namespace tandrel {

class CategoryManager;
class DrawLineRendererManager;
class GameManager;
class GridManager;
class HeartUI;
class InventoryUI;
class LevelManager;
class LinkUI;
class UIManager;

// The managers of the running scene. Each fills its slot when it is woken.
struct ReferenceHolder {
  static inline Ref<tandrel::GameManager> GameManager;
  static inline Ref<tandrel::GridManager> GridManager;
  static inline Ref<tandrel::LevelManager> LevelManager;
  static inline Ref<DrawLineRendererManager> LineRendererManager;
  static inline Ref<tandrel::LinkUI> LinkUI;
  static inline Ref<tandrel::HeartUI> HeartUI;
  static inline Ref<tandrel::InventoryUI> InventoryUI;
  static inline Ref<tandrel::UIManager> UIManager;
  static inline Ref<tandrel::CategoryManager> CategoryManager;
};

}  // namespace tandrel
