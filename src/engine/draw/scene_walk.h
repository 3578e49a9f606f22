#pragma once

#include <vector>

namespace tandrel {

class Text;

// The texts that are not empty, faded out, masked away or off the screen, in drawing order. Needs no
// renderer.
std::vector<const Text*> VisibleTexts();

}  // namespace tandrel
