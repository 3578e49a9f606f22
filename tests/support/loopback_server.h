#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/http_client.h"

namespace httplib {
class Server;
}

namespace tandrel {

// An HTTP server on a free port of this machine that gives canned replies and keeps what it was asked.
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = {};
    std::string location = {};
    // The reply is held back for as long as the server lives.
    bool stalls = false;
  };
  // Runs on a thread of the server. The request's `url` is its path and query; header names are as sent.
  using Responder = std::function<Reply(const HttpRequest&)>;

  enum class Protocol { Http, SelfSignedHttps };

  explicit LoopbackServer(Responder responder, Protocol protocol = Protocol::Http);
  explicit LoopbackServer(Reply reply, Protocol protocol = Protocol::Http);
  ~LoopbackServer();

  // An address at which nothing listens.
  static std::string DeadUrl();

  const std::string& Url() const { return url; }
  std::vector<HttpRequest> Requests();

 private:
  Reply Answer(const HttpRequest& request);

  Responder responder;
  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable stopped;
  bool isStopped = false;
  std::vector<HttpRequest> requests;
};

}  // namespace tandrel
