/*
 * Logs the singleton warnings with the type's name. Standing outside the templates, they spare the
 * header the logging includes.
 */
#include "foundation/singleton.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace tandrel::detail {

void WarnOfMissingInstance(const std::type_info& type) {
  Log::Warning("No instance of {} exists in the scene.", TypeName(type));
}

void WarnOfSecondInstance(const std::type_info& type) {
  Log::Warning("More that one instance of {} found.", TypeName(type));
}

}  // namespace tandrel::detail
