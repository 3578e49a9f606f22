#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/http/http_client.h"

// These throw `ServiceError` when a server's answer is not what it should be.
namespace tandrel {

void RequireSuccess(const HttpResponse& response);
nlohmann::json ReadJsonObject(const HttpResponse& response);

}  // namespace tandrel
