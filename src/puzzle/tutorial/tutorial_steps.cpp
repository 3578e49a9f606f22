/*
 * Holds the tutorial's script: each step's texts and the cells to link. Together the steps name
 * every cell of the 3 by 3 corner once, and kLastStack carries the stack over from one step to
 * another.
 */
#include "puzzle/tutorial/tutorial_steps.h"

#include <array>

namespace tandrel {
namespace {

constexpr Vec2i kFirstPair[]{{1, 0}, {2, 0}};
constexpr Vec2i kOntoTheStack[]{{2, 1}, kLastStack};
constexpr Vec2i kRoundTheCorner[]{{0, 1}, {1, 1}, {2, 2}};
// Straight across {0, 1}, which the previous step's link has emptied.
constexpr Vec2i kAcrossTheGap[]{{0, 0}, {0, 2}};
constexpr Vec2i kLastWord[]{kLastStack, {1, 2}};

constexpr std::array<TutorialStep, kTutorialStepCount> kSteps{{
    {"LINK YOUR FIRST PAIR",
     "Link at least <color=#4799FE>TWO WORDS </color> \n associated with one concept.", kFirstPair},
    {"PUT WORDS INTO CATEGORIES",
     "<color=#4799FE>LINK ALL THE ASSOCIATED \n WORDS</color> of the one category to clear them.",
     kOntoTheStack},
    {"MOVE ON TO THE NEXT LINK",
     "Link in <color=#4799FE>ANY DIRECTION:</color> \n vertically, horizontally or diagonally.",
     kRoundTheCorner},
    {"LINK THROUGH THE BLANK SPACES",
     "You can link not only adjacent\n words but also through\n <color=#4799FE>CLEARED SPACES</color>",
     kAcrossTheGap},
    {"CLEAR THE AREA", "Link and <color=#4799FE>REMOVE ALL THE \n CATEGORIES</color> to complete the level.",
     kLastWord},
}};

}  // namespace

const TutorialStep& TutorialStepOf(int stepNumber) {
  // Step 1 is index 0. A number outside 1 to kTutorialStepCount makes at() throw.
  return kSteps.at(stepNumber - 1);
}

}  // namespace tandrel
