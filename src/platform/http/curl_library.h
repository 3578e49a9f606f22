#pragma once

#include <curl/curl.h>

namespace tandrel {

// The parts of libcurl that the client uses. The library is opened when a request is first made: it brings
// two dozen others with it, which a game that talks to no server would load and keep for nothing.
struct CurlLibrary {
  decltype(&curl_global_init) globalInit;
  decltype(&curl_global_cleanup) globalCleanup;
  decltype(&curl_version_info) versionInfo;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_mime_init) mimeInit;
  decltype(&curl_mime_free) mimeFree;
  decltype(&curl_mime_addpart) mimeAddpart;
  decltype(&curl_mime_name) mimeName;
  decltype(&curl_mime_data) mimeData;
  decltype(&curl_mime_filename) mimeFilename;
  decltype(&curl_mime_type) mimeType;
};

// Opened once for the whole process, and kept. Throws `ServiceError` when it can't be, each time it is asked.
const CurlLibrary& Curl();

}  // namespace tandrel
