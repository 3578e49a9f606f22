#pragma once

#include <optional>
#include <utility>

namespace tandrel {

namespace detail {
// Counts the engines that this process has started.
inline int runNumber = 0;
}  // namespace detail

// A static value that is fresh again for each run of the application in a process. Statics of type `Ref`
// and `Event` need no wrapping, because they empty themselves.
//
//   static inline PerRun<bool> isComingFromAds;
template <typename T>
class PerRun {
 public:
  T& operator*() {
    if (!value || run != detail::runNumber) {
      value.emplace();
      run = detail::runNumber;
    }
    return *value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  PerRun& operator=(T newValue) {
    **this = std::move(newValue);
    return *this;
  }

 private:
  std::optional<T> value;
  int run = 0;
};

}  // namespace tandrel
