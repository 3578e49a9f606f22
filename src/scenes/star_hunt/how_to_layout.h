#pragma once

namespace tandrel {

class Node;

// The illustrated explanation of the Star Hunt.
void BuildStarHuntHowTo(Node& popupRoot);

}  // namespace tandrel
