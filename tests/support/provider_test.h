#pragma once

#include <string>

#include "platform/http/curl_http_client.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace tandrel {

// An engine, a folder and the real HTTP client, for testing one provider by itself.
class ProviderTest : public EngineTest {
 protected:
  // Runs frames until the answer is there. A rejection is thrown.
  template <typename T>
  T Await(Future<T> answer) {
    for (int frame = 0; frame < kMaxFrames && !answer.IsDone(); ++frame) {
      http.AwaitAnswers(kPatience);
      RunFrames();
    }
    if (!answer.IsDone()) throw std::logic_error("The provider never answered.");
    return answer.Result();
  }

  // Why the answer was rejected; empty if it was not.
  template <typename T>
  std::string Refusal(Future<T> answer) {
    try {
      Await(answer);
      return {};
    } catch (const ServiceError& error) {
      return error.what();
    }
  }

  TempFolder folder;
  CurlHttpClient http;

 private:
  static constexpr int kMaxFrames = 100;
  static constexpr Seconds kPatience = 60s;
};

}  // namespace tandrel
