#pragma once

#include <string>

#include "engine/scene/object_pool.h"

namespace tandrel {

class FloatingText;

// Tells the player what a form still lacks.
class FormHint {
 public:
  FormHint(Prefab<FloatingText> floatingText, Node& position)
      : floatingText(std::move(floatingText)), position(position) {}

  // A hint that is still showing gives way.
  void Show(std::string text);
  // The same, with a buzz when one was still showing.
  void Insist(std::string text);

 private:
  Prefab<FloatingText> floatingText;
  Node& position;
  Ref<FloatingText> shown;
};

}  // namespace tandrel
