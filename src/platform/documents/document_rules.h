#pragma once

#include <array>
#include <string_view>

#include "platform/documents/document_database.h"

// What all providers accept. The checks throw `ServiceError`; a name that passes is safe inside SQL's quotes.
namespace tandrel {

// The server keeps its own facts about a document under these names.
inline constexpr std::array<std::string_view, 4> kReservedFields{"objectId", "createdAt", "updatedAt", "ACL"};

void CheckFields(const nlohmann::json& fields);
void CheckQuery(const DocumentQuery& query);

}  // namespace tandrel
