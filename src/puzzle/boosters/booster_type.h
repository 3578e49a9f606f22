#pragma once

// Analytics reports these by the names of their members.
namespace tandrel {

enum class BoosterType { shuffle, hint };
enum class BoosterFailedState { locked, no_hint, no_rewarded };

}  // namespace tandrel
