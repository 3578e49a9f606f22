#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace tandrel {

// A member function together with its object. Unlike a lambda it can be compared, so it can be named again to
// remove it: `{*this, &Countdown::OnTick}`.
template <typename... Args>
class BoundMethod {
 public:
  template <typename Owner, typename Base>
  BoundMethod(Owner& object, void (Base::*method)(Args...))
      : owner(object),
        identity(std::bit_cast<Identity>(method)),
        call([&object, method](Args... args) { (object.*method)(args...); }) {}

  bool HasOwner() const { return static_cast<bool>(owner); }
  void operator()(Args... args) const { call(args...); }
  bool operator==(const BoundMethod& other) const {
    return owner == other.owner && identity == other.identity;
  }

 private:
  using Identity = std::array<std::byte, sizeof(void (Trackable::*)())>;

  Ref<const Trackable> owner;
  Identity identity;
  std::function<void(Args...)> call;
};

// Methods that are called in order. One whose owner is gone, or that was removed during the pass, is not
// called; one that was added during the pass waits for the next. A failure is logged and the pass goes on.
template <typename... Args>
class MethodList {
 public:
  using Method = BoundMethod<Args...>;

  bool Contains(const Method& method) const { return Position(method) != methods.end(); }
  void Add(Method method) {
    std::erase_if(methods, [](const auto& entry) { return !entry->HasOwner(); });
    methods.push_back(std::make_shared<Method>(std::move(method)));
  }
  // Its first occurrence.
  void Remove(const Method& method) {
    if (Contains(method)) methods.erase(Position(method));
  }

  void CallAll(Args... args) const {
    const std::vector<std::weak_ptr<Method>> present(methods.begin(), methods.end());
    for (const auto& entry : present) {
      const auto method = entry.lock();
      if (method && method->HasOwner()) RunGuarded("a listener", [&] { (*method)(args...); });
    }
  }

 private:
  auto Position(const Method& method) const {
    return std::find_if(methods.begin(), methods.end(), [&](const auto& entry) { return *entry == method; });
  }

  std::vector<std::shared_ptr<Method>> methods;
};

}  // namespace tandrel
