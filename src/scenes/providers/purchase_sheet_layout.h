#pragma once

#include "platform/store/purchase_store.h"

namespace tandrel {

// Opens the test store's sheet above whatever scene runs, and answers whether the player confirmed.
Future<bool> ShowPurchaseSheet(const ProductDefinition& product);

}  // namespace tandrel
