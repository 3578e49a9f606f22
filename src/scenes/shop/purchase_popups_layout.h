#pragma once

namespace tandrel {

class Node;
struct InAppProduct;

void BuildWelcomeOfferPopup(Node& popupRoot, const InAppProduct& product);
// The retry and thank-you sheets, and above them the loading popup.
void BuildPurchasePopups(Node& popupRoot);

}  // namespace tandrel
