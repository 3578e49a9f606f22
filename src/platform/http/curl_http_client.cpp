/*
 * Runs HTTP requests side by side through curl's multi interface, without a thread of its own.
 * `Send` builds a `Transfer`, which joins the multi handle, and returns its future; the request
 * advances only while `Poll` or `AwaitAnswers` is called. `Poll` matches each ended handle to its
 * `Transfer`, settles the future and drops the `Transfer`.
 */
#include "platform/http/curl_http_client.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/core.h>

#include "platform/http/curl_library.h"

namespace tandrel {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kAwaitStepMilliseconds = 5;

using RealClock = std::chrono::steady_clock;

struct FreeList {
  void operator()(curl_slist* list) const { Curl().slistFreeAll(list); }
};
struct FreeForm {
  void operator()(curl_mime* form) const { Curl().mimeFree(form); }
};
struct FreeEasy {
  void operator()(CURL* easy) const { Curl().easyCleanup(easy); }
};

void Require(CURLcode code) {
  if (code != CURLE_OK) throw ServiceError(Curl().easyStrerror(code));
}

// Runs at the first `Send`, as global setup must come before any other handle is made.
CURLM* StartCurl() {
  Require(Curl().globalInit(CURL_GLOBAL_DEFAULT));
  CURLM* multi = Curl().multiInit();
  if (!multi) throw ServiceError("cannot start HTTP");
  return multi;
}

}  // namespace

// One request under way. It holds everything that curl points into.
class CurlHttpClient::Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest sent) : multi(multi), request(std::move(sent)) {
    // The body comes before the headers because it may add a `Content-Type` line. Joining the
    // multi handle comes last: if a step throws, the destructor doesn't run, and there is nothing
    // to remove yet.
    SetAddress();
    SetLimits();
    SetBody();
    SetHeaders();
    Set(CURLOPT_ERRORBUFFER, errorText.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // curl keeps this address, so a `Transfer` must never move. That is why the client holds each
    // by pointer.
    Set(CURLOPT_WRITEDATA, this);
    if (Curl().multiAddHandle(multi, easy.get()) != CURLM_OK) throw ServiceError("cannot start the request");
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // curl wants a handle removed from the multi handle before it is cleaned up, which the members
  // do right after this.
  ~Transfer() { Curl().multiRemoveHandle(multi, easy.get()); }

  bool Uses(const CURL* handle) const { return easy.get() == handle; }
  Seconds Age() const { return RealClock::now() - start; }
  Future<HttpResponse> Answer() const { return answer; }

  void Finish(CURLcode result) {
    // Asked first, since curl reports the stop made by `Receive` as a mere write error.
    if (isTooLong) return answer.Reject("the answer is too long");
    if (result != CURLE_OK)
      return answer.Reject(errorText[0] ? errorText.data() : Curl().easyStrerror(result));
    // curl writes a `long` through this pointer, so a smaller type won't do. Any status counts as
    // an answer, 404 included; only a failed transfer is rejected.
    long status = 0;
    Curl().easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    answer.Resolve({static_cast<int>(status), std::move(received)});
  }

 private:
  // curl takes the value as a variadic argument and reads it by the option's type. Numbers must
  // therefore be passed as exactly `long` or `curl_off_t`, as in `1L`.
  template <typename Value>
  void Set(CURLoption option, Value value) {
    Require(Curl().easySetopt(easy.get(), option, value));
  }

  void SetAddress() {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Headers and bodies are meant for the server that was named, and must not be led elsewhere.
    if (request.method == "GET" && request.headers.empty()) {
      // For any other request a redirect comes back as the answer itself.
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMaxRedirects);
      // A request that began with https may not be led to plain http.
      Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    }
    // Parsing the bundle of all authorities takes several frames; their folder is read one file at a time.
    if (Curl().versionInfo(CURLVERSION_NOW)->capath) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  }

  void SetLimits() {
    // Rounded up, because curl takes 0 for no limit: half a millisecond becomes 1, not 0.
    Set(CURLOPT_TIMEOUT_MS,
        static_cast<long>(std::chrono::ceil<std::chrono::milliseconds>(request.timeout).count()));
    // Otherwise a request that times out waits for its name lookup to end.
    Set(CURLOPT_QUICK_EXIT, 1L);
  }

  void SetBody() {
    // A body or a form makes curl choose POST by itself; this names the method for PUT and the
    // rest, and for a POST without a body.
    if (request.method != "GET") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (!request.jsonBody.empty()) {
      // curl doesn't copy this text; it stays in `request` as long as the transfer lives.
      Set(CURLOPT_POSTFIELDS, request.jsonBody.data());
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.jsonBody.size()));
      AddHeader("Content-Type: application/json");
    }
    if (request.form.empty()) return;
    form.reset(Curl().mimeInit(easy.get()));
    for (const FormPart& source : request.form) {
      curl_mimepart* part = Curl().mimeAddpart(form.get());
      Require(Curl().mimeName(part, source.name.c_str()));
      Require(Curl().mimeData(part, source.content.data(), source.content.size()));
      if (!source.fileName.empty()) Require(Curl().mimeFilename(part, source.fileName.c_str()));
      if (!source.contentType.empty()) Require(Curl().mimeType(part, source.contentType.c_str()));
    }
    Set(CURLOPT_MIMEPOST, form.get());
  }

  void SetHeaders() {
    // Sends a large body at once, without asking the server's leave first.
    AddHeader("Expect:");
    for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
    Set(CURLOPT_HTTPHEADER, headers.get());
  }

  void AddHeader(const std::string& line) {
    // A line break within a value would begin another header.
    if (line.find_first_of("\r\n") != std::string::npos) throw ServiceError("a header holds a line break");
    // Released first, since `reset` would otherwise free the list that was just added to.
    headers.reset(Curl().slistAppend(headers.release(), line.c_str()));
  }

  static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Claiming the full size tells curl that all went well, while `received` stays empty.
    if (transfer.request.ignoresBody) return size;
    // With a limit of 10 bytes and 8 received, 2 more still fit, but 3 more stop the transfer.
    transfer.isTooLong = transfer.received.size() + size > transfer.request.maxAnswerBytes;
    if (transfer.isTooLong) return CURL_WRITEFUNC_ERROR;
    transfer.received.append(data, size);
    return size;
  }

  CURLM* multi;
  HttpRequest request;
  Future<HttpResponse> answer;
  RealClock::time_point start = RealClock::now();
  std::string received;
  bool isTooLong = false;
  std::array<char, CURL_ERROR_SIZE> errorText{};
  std::unique_ptr<curl_slist, FreeList> headers;
  std::unique_ptr<curl_mime, FreeForm> form;
  // Declared last and so destroyed first, while the header list, form and error buffer it points
  // to still exist.
  std::unique_ptr<CURL, FreeEasy> easy{Curl().easyInit()};
};

CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() {
  // Each transfer removes itself from the multi handle, so they must go before it does.
  transfers.clear();
  if (!multi) return;
  Curl().multiCleanup(multi);
  Curl().globalCleanup();
}

Future<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
  try {
    if (!multi) multi = StartCurl();
    return transfers.emplace_back(std::make_unique<Transfer>(multi, std::move(request)))->Answer();
  } catch (const ServiceError& error) {
    // A request that can't be started gives a rejected future instead of an exception.
    return Future<HttpResponse>::Rejected(error.what());
  }
}

void CurlHttpClient::Poll() {
  if (transfers.empty()) return;
  int unused = 0;
  Curl().multiPerform(multi, &unused);
  while (const CURLMsg* ended = Curl().multiInfoRead(multi, &unused)) {
    const auto transfer = std::find_if(transfers.begin(), transfers.end(),
                                       [&](const auto& open) { return open->Uses(ended->easy_handle); });
    (*transfer)->Finish(ended->data.result);
    transfers.erase(transfer);
  }
}

void CurlHttpClient::AwaitAnswers(Seconds patience) {
  Poll();
  // New transfers are added at the end, so the last is the youngest: once it has reached
  // `patience`, so have all the others.
  while (!transfers.empty() && transfers.back()->Age() < patience) {
    // Sleeps until a connection has news or the step is over, instead of spinning.
    Curl().multiPoll(multi, nullptr, 0, kAwaitStepMilliseconds, nullptr);
    Poll();
  }
}

}  // namespace tandrel
