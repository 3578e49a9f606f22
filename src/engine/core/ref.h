#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace tandrel {

namespace detail {

// A shared "still alive" flag. The engine has one thread, so the count is a plain integer.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : state(other.state) {
    if (state) ++state->holders;
  }
  Life(Life&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(state, other.state);
    return *this;
  }
  ~Life();

  static Life Begin();
  void End() { state->alive = false; }
  bool IsAlive() const { return state && state->alive; }

 private:
  struct State {
    int holders = 1;
    bool alive = true;
  };
  State* state = nullptr;
};

}  // namespace detail

// Base of everything that a `Ref` can point to, and so of whatever can own a subscription or a tween.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { life.End(); }

  bool IsAlive() const { return life.IsAlive(); }

 protected:
  // Empties every reference ahead of the destructor.
  void EndLife() { life.End(); }

 private:
  template <typename T>
  friend class Ref;

  detail::Life life = detail::Life::Begin();
};

class EmptyReference : public std::logic_error {
 public:
  EmptyReference() : std::logic_error("An empty reference was used: its object is absent or destroyed.") {}
};

// A weak reference. It reads as empty once its target is destroyed, and using an empty one throws.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) : target(object) {
    if (object) life = static_cast<const Trackable*>(object)->life;
  }

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return life.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life.IsAlive()) throw EmptyReference();
    return *target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  detail::Life life;
};

}  // namespace tandrel
