#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace tandrel {

double Milliseconds(clockid_t clock);
double Percentile(std::vector<double> samples, int percent);
// A figure of the process's status, such as "VmRSS".
double Megabytes(pid_t process, std::string_view field);

void PrintHeading(std::string_view heading);
// Each prints a figure beside its limit.
void ReportAtMost(std::string_view what, double figure, double limit, std::string_view unit,
                  std::string_view remark = {});
void ReportAtLeast(std::string_view what, double figure, double limit, std::string_view unit,
                   std::string_view remark = {});
bool WereLimitsKept();

}  // namespace tandrel
