#pragma once

// Analytics reports these by the names of their members.
namespace tandrel {

enum class BackToHomeTrigger { back, level_end };
enum class ToogleStatus { on, off };
enum class FeedbackAction { closed, submit };
enum class RateUsAction { closed, star_1, star_2, star_3, star_4, star_5 };

}  // namespace tandrel
