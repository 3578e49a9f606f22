#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace tandrel {

// A list of handlers, each of which ends with its owner. Handlers may subscribe and unsubscribe while the
// event is being raised: one that has left is not called, and one that has joined waits for the next time.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Trackable& owner, Handler handler) {
    std::erase_if(subscriptions, [](const auto& entry) { return !entry->owner; });
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
  }

  template <typename Owner, typename Base>
  void Subscribe(Owner& owner, void (Base::*method)(Args...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Unsubscribe(const Trackable& owner) {
    for (auto& entry : subscriptions) {
      if (entry->owner == &owner) entry->owner = nullptr;
    }
  }

  void Clear() {
    for (auto& entry : subscriptions) entry->owner = nullptr;
  }

  void operator()(Args... args) const {
    const auto present = subscriptions;
    for (const auto& entry : present) {
      if (entry->owner) entry->handler(args...);
    }
  }

 private:
  struct Subscription {
    Ref<const Trackable> owner;
    Handler handler;
  };
  std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace tandrel
