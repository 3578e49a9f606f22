/*
 * Opens libcurl at run time and fills a table of pointers to its functions, so the program starts
 * without it. Curl() runs Open() on its first call and keeps the outcome, table or failure, in
 * function statics. Open() passes each symbol through Find(), which gathers the names that are
 * absent. A table is handed out only when it is complete, so callers need not test single
 * pointers.
 */
#include "platform/http/curl_library.h"

#include <optional>
#include <string>

#include <dlfcn.h>

#include "engine/task/future.h"

namespace tandrel {
namespace {

constexpr const char* kLibraryName = "libcurl.so.4";

// The pointer type is deduced from the field, so each symbol gets the signature that curl's header
// declares. Absent names are joined with commas, and one failure message can then name them all.
template <typename Function>
void Find(void* library, const char* name, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) missing += std::string(missing.empty() ? "" : ", ") + name;
}

// None, with the reason, when the library or one of its functions can't be found.
std::optional<CurlLibrary> Open(std::string& failure) {
  // RTLD_NOW resolves the library's own undefined symbols here, so a broken dependency fails at
  // this call and not in the middle of a request.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    failure = dlerror();
    return std::nullopt;
  }
  CurlLibrary curl{};
  std::string missing;
  Find(library, "curl_global_init", curl.globalInit, missing);
  Find(library, "curl_global_cleanup", curl.globalCleanup, missing);
  Find(library, "curl_version_info", curl.versionInfo, missing);
  Find(library, "curl_easy_init", curl.easyInit, missing);
  Find(library, "curl_easy_cleanup", curl.easyCleanup, missing);
  Find(library, "curl_easy_setopt", curl.easySetopt, missing);
  Find(library, "curl_easy_getinfo", curl.easyGetinfo, missing);
  Find(library, "curl_easy_strerror", curl.easyStrerror, missing);
  Find(library, "curl_multi_init", curl.multiInit, missing);
  Find(library, "curl_multi_cleanup", curl.multiCleanup, missing);
  Find(library, "curl_multi_add_handle", curl.multiAddHandle, missing);
  Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle, missing);
  Find(library, "curl_multi_perform", curl.multiPerform, missing);
  Find(library, "curl_multi_poll", curl.multiPoll, missing);
  Find(library, "curl_multi_info_read", curl.multiInfoRead, missing);
  Find(library, "curl_slist_append", curl.slistAppend, missing);
  Find(library, "curl_slist_free_all", curl.slistFreeAll, missing);
  Find(library, "curl_mime_init", curl.mimeInit, missing);
  Find(library, "curl_mime_free", curl.mimeFree, missing);
  Find(library, "curl_mime_addpart", curl.mimeAddpart, missing);
  Find(library, "curl_mime_name", curl.mimeName, missing);
  Find(library, "curl_mime_data", curl.mimeData, missing);
  Find(library, "curl_mime_filename", curl.mimeFilename, missing);
  Find(library, "curl_mime_type", curl.mimeType, missing);
  if (missing.empty()) return curl;
  failure = std::string(kLibraryName) + " lacks " + missing;
  // Nothing has received the pointers yet, so the library can be unloaded. On success it stays
  // open, as the table points into it.
  dlclose(library);
  return std::nullopt;
}

}  // namespace

const CurlLibrary& Curl() {
  // Declared before `library`, whose initialisation writes to it. That runs once, so a failed
  // opening is not tried again and later calls throw with the same reason.
  static std::string failure;
  static const std::optional<CurlLibrary> library = Open(failure);
  if (!library) throw ServiceError("there is no HTTP library: " + failure);
  return *library;
}

}  // namespace tandrel
