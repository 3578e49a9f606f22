/*
 * Runs an httplib server on its own thread and passes what it receives through one path: the
 * request is described, recorded, answered by the responder and, if the reply stalls, held until
 * the destructor. A mutex guards the record of requests and the stop flag, which the server's
 * threads share with the test.
 */
#include "support/loopback_server.h"

#include <httplib.h>

namespace tandrel {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Valid in every way, except that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  // Issuer and subject are the same name, and the key below signs its own certificate. The
  // signature covers the fields, so it has to come after they are all set.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

HttpRequest Describe(const httplib::Request& received) {
  // The target holds path and query together. The false keeps a plus sign as it is instead of
  // turning it into a space.
  return {.method = received.method,
          .url = httplib::detail::decode_url(received.target, false),
          .headers = {received.headers.begin(), received.headers.end()},
          .jsonBody = received.body};
}

}  // namespace

LoopbackServer::LoopbackServer(Reply reply, Protocol protocol)
    : LoopbackServer([reply](const HttpRequest&) { return reply; }, protocol) {}

LoopbackServer::LoopbackServer(Responder responder, Protocol protocol)
    : responder(std::move(responder)),
      server(protocol == Protocol::Http ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
  const auto send = [this](const HttpRequest& request, httplib::Response& response) {
    const Reply reply = Answer(request);
    response.status = reply.status;
    response.body = reply.body;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  };
  // Reads the parts one by one, because the server's own list of them forgets their order.
  const auto sendAfterBody = [send](const httplib::Request& received, httplib::Response& response,
                                    const httplib::ContentReader& read) {
    HttpRequest request = Describe(received);
    // Points to where the next bytes belong: the plain body at first, then the content of the
    // latest part. It is set anew for each part, since push_back may move the earlier ones.
    std::string* content = &request.jsonBody;
    const auto append = [&](const char* data, std::size_t size) {
      content->append(data, size);
      return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
      request.form.push_back({part.name, "", part.filename, part.content_type});
      content = &request.form.back().content;
      return true;
    };
    received.is_multipart_form_data() ? read(beginPart, append) : read(append);
    send(request, response);
  };
  server->Get(".*", [send](const auto& received, auto& response) { send(Describe(received), response); });
  server->Post(".*", sendAfterBody).Put(".*", sendAfterBody);
  // An open connection would hold up the server's end.
  server->set_keep_alive_max_count(1);

  // Binding here, before the thread starts, makes the port known for the URL. The constructor then
  // returns only once the server is running.
  const int port = server->bind_to_any_port(kHost);
  url = std::string(protocol == Protocol::Http ? "http://" : "https://") + kHost + ":" + std::to_string(port);
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // The flag is set under the mutex so that a waiting reply can't miss it between its test and
    // its sleep. Stalled replies must be woken before the join, or their handlers would never end.
    const std::lock_guard lock(mutex);
    isStopped = true;
  }
  stopped.notify_all();
  server->stop();
  thread.join();
}

std::string LoopbackServer::DeadUrl() {
  return std::string("http://") + kHost + ":1";
}

std::vector<HttpRequest> LoopbackServer::Requests() {
  // The caller gets a copy, which stays valid while further requests are added.
  const std::lock_guard lock(mutex);
  return requests;
}

LoopbackServer::Reply LoopbackServer::Answer(const HttpRequest& request) {
  std::unique_lock lock(mutex);
  requests.push_back(request);
  // The responder runs with the mutex held, so its calls never overlap, and it must not call
  // Requests() itself. The wait gives the mutex up, so a stalled reply blocks neither other
  // requests nor a look at the record, where its own request already stands.
  const Reply reply = responder(request);
  stopped.wait(lock, [&] { return isStopped || !reply.stalls; });
  return reply;
}

}  // namespace tandrel
