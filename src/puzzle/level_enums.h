#pragma once

// Analytics reports these by the names of their members.
namespace tandrel {

enum class LevelStatus { win, fail, quit };
enum class LevelStartTrigger { main, level_win, try_again, daily_main, daily_scene };
// What a revive was paid with.
enum class Ego { ad, coin };

}  // namespace tandrel
