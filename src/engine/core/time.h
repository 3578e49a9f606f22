#pragma once

#include <chrono>
#include <cstdint>

namespace tandrel {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// Game time. It stands still while the application is paused; for the wall clock see `DateTime`.
namespace Time {
Seconds Now();
Seconds Delta();
std::int64_t Frame();
}  // namespace Time

}  // namespace tandrel
