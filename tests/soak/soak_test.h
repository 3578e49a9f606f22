#pragma once

#include <cstdint>

#include <gtest/gtest.h>

namespace tandrel {

// A long run that all follows from one seed, which it prints with the way to replay it.
//
//   class Monkey : public SoakTest {};
//   TEST_P(Monkey, BreaksNothing) { Random random(Seed()); ... }
//   INSTANTIATE_TEST_SUITE_P(Soak, Monkey, Seeds(40), testing::PrintToStringParamName());
class SoakTest : public testing::TestWithParam<std::uint64_t> {
 protected:
  void SetUp() override;
  static std::uint64_t Seed() { return GetParam(); }
};

// That many seeds in a row, from TANDREL_SOAK_SEED or else from 1, so that no build fails by chance.
testing::internal::ParamGenerator<std::uint64_t> Seeds(int count);

}  // namespace tandrel
