/*
 * Reads clocks and process figures, and prints each result beside its limit. Both public reports
 * go through one function, which folds the outcome into a flag for the whole process, so the exit
 * code can be read from it once a measure has run.
 */
#include "measures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

namespace tandrel {
namespace {

bool wereLimitsKept = true;

void Report(std::string_view what, double figure, std::string_view unit, std::string_view limit, bool isKept,
            std::string_view remark) {
  // One miss sticks: a later figure within its limit cannot turn the flag back.
  wereLimitsKept &= isKept;
  fmt::print("  {:<30}{:>8.2f} {:<3} {:<14} {:<6} {}\n", what, figure, unit, limit, isKept ? "ok" : "MISSED",
             remark);
  std::fflush(stdout);
}

}  // namespace

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  // The nearest rank, rounded up: for 200 samples at 99, (19800 + 99) / 100 - 1 gives index 197.
  // With no samples the unsigned index wraps round, and at() throws.
  return samples.at((samples.size() * percent + 99) / 100 - 1);
}

double Megabytes(pid_t process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The + 1 skips the colon, and stod skips the blanks and stops before the unit. The kernel
    // counts in 1024 bytes, the result in millions: 1000 kB gives 1.024.
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) * 1024 / 1e6;
  }
  throw std::runtime_error(fmt::format("process {} has no {}", process, field));
}

void PrintHeading(std::string_view heading) {
  fmt::print("\n{}\n", heading);
}

void ReportAtMost(std::string_view what, double figure, double limit, std::string_view unit,
                  std::string_view remark) {
  Report(what, figure, unit, fmt::format("at most {}", limit), figure <= limit, remark);
}

void ReportAtLeast(std::string_view what, double figure, double limit, std::string_view unit,
                   std::string_view remark) {
  Report(what, figure, unit, fmt::format("at least {}", limit), figure >= limit, remark);
}

bool WereLimitsKept() {
  return wereLimitsKept;
}

}  // namespace tandrel
