#pragma once

namespace tandrel {

class Node;

// The Star Hunt's page with its ladder of gifts.
void BuildStarHuntLadder(Node& popupRoot);

}  // namespace tandrel
