#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tandrel {

// A small generator (SplitMix64) that gives the same numbers for a seed with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  // The running application's source.
  static Random& Shared();

  std::uint64_t Next();
  // From 0 to count - 1.
  int Below(int count);
  // Both ends included.
  int Between(int min, int max) { return min + Below(max - min + 1); }
  float Range(float min, float max);

  // The list must not be empty.
  template <typename List>
  decltype(auto) Pick(List& list) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

  template <typename List>
  void Shuffle(List& list) {
    const auto count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Between(i, count - 1)]);
  }

 private:
  std::uint64_t state;
};

}  // namespace tandrel
