/*
 * Two independent checks that throw on an unfit answer: RequireSuccess() looks only at the status
 * and ReadJsonObject() only at the body, so the latter can also read the body of an error answer.
 */
#include "platform/http/responses.h"

#include <fmt/core.h>

#include "engine/core/json.h"

namespace tandrel {

void RequireSuccess(const HttpResponse& response) {
  if (!response.IsSuccess()) throw ServiceError(fmt::format("HTTP status {}", response.status));
}

Json ReadJsonObject(const HttpResponse& response) {
  std::optional<Json> answer = ParseJson(response.body);
  if (!answer || !answer->is_object()) {
    throw ServiceError(fmt::format("the answer (HTTP status {}) is not a JSON object", response.status));
  }
  return std::move(*answer);
}

}  // namespace tandrel
