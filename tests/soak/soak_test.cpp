/*
 * Prints each test's seed with the command that replays it, and builds the row of seeds from the
 * environment.
 */
#include "soak/soak_test.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

namespace tandrel {

void SoakTest::SetUp() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  fmt::print("Seed {0}. Replay: TANDREL_SOAK_SEED={0} tandrel-soak --gtest_filter={1}.{2}\n", Seed(),
             test.test_suite_name(), test.name());
  // A crash must not take the seed with it.
  std::fflush(stdout);
}

testing::internal::ParamGenerator<std::uint64_t> Seeds(int count) {
  const char* chosen = std::getenv("TANDREL_SOAK_SEED");
  const std::uint64_t first = chosen && *chosen ? std::stoull(chosen) : 1;
  // The end is exclusive: from 7, a count of 3 gives 7, 8 and 9. An empty variable counts as
  // unset.
  return testing::Range(first, first + static_cast<std::uint64_t>(count));
}

}  // namespace tandrel
