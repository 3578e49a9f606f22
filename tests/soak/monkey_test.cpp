#include "play/level_play.h"
#include "soak/soak_test.h"

namespace tandrel {
namespace {

class MonkeyRun : public SoakTest {};

TEST_P(MonkeyRun, BreaksNothing) {
  Scenario scenario = AtLevel(3);
  scenario.seed = Seed();
  Game game(scenario);
  EnterLevel(game);
  PlayToWin(game);
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeyRun, Seeds(2), testing::PrintToStringParamName());

}  // namespace
}  // namespace tandrel
