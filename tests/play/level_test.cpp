/*
 * Plays whole levels by pointer and checks the rules of the board: linking and merging, hearts,
 * the word bank, stars, boosters, the idle hint and the daily level's clock. Most tests lay out a
 * small board of their own, so that the outcome of a link can be worked out from the rows, and
 * then compare the tiles, texts, sounds, stored values and events with it. Animations are checked
 * by letting game time pass in known steps and reading the scene nodes in between. Daily levels
 * start with their shipped board, which ReplaceBoard exchanges once the level is running.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/draw/scene_walk.h"
#include "engine/scene/scene_tree.h"
#include "foundation/reference_holder.h"
#include "play/in_view.h"
#include "play/level_play.h"
#include "puzzle/board/category_manager.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/inventory_ui.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/boosters/booster_button_ui.h"
#include "puzzle/content/data_loader.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/link/link_ui.h"
#include "puzzle/tutorial/ftue_manager.h"
#include "ui/home/home_screen_controller.h"
#include "ui/level/category_info_ui.h"
#include "ui/level/game_play_screen.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

using Cells = std::vector<Vec2i>;

// Fruits, colours and metals.
const std::vector<std::string> kRows{
    "35_1 35_2 35_3",
    "44_1 44_2 35_4",
    "27_1 27_2 44_3",
};

// Answers for emptied cells too, where TileAt throws, so it can be asked whether a tile has gone.
TileController& Tile(int column, int row) {
  return ReferenceHolder::GridManager->Grid().At(column, row);
}

// The x of each node that shows in the link bar.
std::vector<float> LinkBar() {
  std::vector<float> places;
  for (const NodeUI* node : ReferenceHolder::LinkUI->GetNode().GetAll<NodeUI>()) {
    if (node->IsLive() && node->view.canvasGroup.Alpha() > 0)
      places.push_back(node->GetNode().LocalPosition().x);
  }
  // The order of the nodes in the scene need not be their order on screen, so the places are
  // sorted before tests compare them.
  std::ranges::sort(places);
  return places;
}

// The texts in the corner of a booster's button, with "ad" for the watch-ad icon.
std::vector<std::string> Corner(const BoosterButtonUI& booster) {
  // The icon goes in before any text, so a button with both gives {"ad", "+1"} whatever their
  // order in the scene.
  std::vector<std::string> shown;
  for (const Image* image : booster.GetNode().GetAll<Image>()) {
    if (image->GetNode().IsActiveInScene() && image->sprite == Sprite::Art("video")) shown.emplace_back("ad");
  }
  for (const Text* text : booster.GetNode().GetAll<Text>()) {
    if (text->GetNode().IsActiveInScene() && !text->GetText().empty()) shown.push_back(text->GetText());
  }
  return shown;
}

// The alphas, in hundredths, of the graphics that show on a tile: its icon's apart from the rest.
struct Strengths {
  // Sets, so a single entry means that all graphics of that part show at the same strength.
  std::set<int> body;
  std::set<int> icon;
};

Strengths StrengthsOf(const TileController& tile) {
  const Node* icon = tile.GetNode().Find("Stack")->Find("Panel");
  Strengths strengths;
  for (const Graphic* graphic : tile.GetNode().GetAll<Graphic>()) {
    const Node& node = graphic->GetNode();
    if (!node.IsActiveInScene()) continue;
    // The icon is the panel itself and its direct children; all else on the tile counts as body.
    const bool isIcon = &node == icon || node.Parent() == icon;
    (isIcon ? strengths.icon : strengths.body).insert(static_cast<int>(std::lround(graphic->Alpha() * 100)));
  }
  return strengths;
}

// Lets time pass in steps of 0.1s until the node's scale leaves 1, or until the time is up. It
// returns at the first change, so less time than given may have gone by. A node that is already
// scaled counts at once, so let an earlier pulse settle before asking again.
bool Pulses(Game& game, const Node& node, Seconds within) {
  for (Seconds waited{0}; waited < within && node.Scale().x == 1; waited += 0.1s) game.Wait(0.1s);
  return node.Scale().x != 1;
}

// Daily levels can't be given by the remote configuration.
void ReplaceBoard(Game& game, const std::vector<std::string>& rows) {
  // Exchanges the board of the running level. Categories and grid are set up from the same
  // LevelData, so the goals match the tiles, and the old entries are cleared before either.
  const LevelData level = LevelOf(rows);
  ReferenceHolder::GameManager->ClearDictionary();
  ReferenceHolder::CategoryManager->Init(level);
  ReferenceHolder::GridManager->InitGrid(level);
  WaitForPlay(game);
}

TEST(Level, AChainFollowsTheFingerWithinSightAndStepsBack) {
  Game game(OnBoard(kRows));
  EnterLevel(game);
  game.Recorded().sounds.clear();

  game.Press(TileAt(game, {0, 0}).position);
  // The pressed tile and its neighbours, diagonals included. Category plays no part: the two
  // colours can be touched although a fruit is held.
  EXPECT_EQ(Selectable(game), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  // Two columns away from the held tile, so it must not join.
  game.Move(TileAt(game, {2, 0}).position);
  EXPECT_FALSE(Tile(2, 0).IsConnected());

  for (const Vec2i cell : Cells{{1, 0}, {2, 0}, {2, 1}, {2, 2}}) game.Move(TileAt(game, cell).position);
  game.Wait(1s);
  // Five tiles are linked by now, but the bar shows only four nodes, 246 apart and centred on 0.
  EXPECT_EQ(LinkBar(), (std::vector<float>{-369, -123, 123, 369}));

  // Going back to the second tile drops the three after it. With them goes the metal-free board's
  // one wrong member, the colour at (2, 2), so the release merges two fruits.
  game.Move(TileAt(game, {1, 0}).position);
  game.Wait(1s);
  EXPECT_FALSE(Tile(2, 2).IsConnected());
  EXPECT_EQ(LinkBar(), (std::vector<float>{-123, 123}));

  // Its punch from joining the chain is over, so only the merge can punch it now.
  const Node& cards = *Tile(1, 0).GetNode().Find("Cards");
  ASSERT_EQ(cards.Scale().x, 1);
  game.Release();
  // The stack forms on the last tile of the chain, and the cells before it empty.
  EXPECT_TRUE(Tile(0, 0).IsEmpty());
  EXPECT_EQ(TileAt(game, {1, 0}).text, "2/4");
  game.RunFrames(3);
  EXPECT_GT(cards.Scale().x, 1) << "The stack punches.";
  EXPECT_EQ(Selectable(game).size(), 8u);
  // The pitch climbs with the length of the chain to 5 and falls to 2 when the finger steps back.
  EXPECT_EQ(game.Recorded().sounds, (std::vector<std::string>{"link_1", "link_2", "link_3", "link_4",
                                                              "link_5", "link_2", "link_merged"}));
  game.Wait(2s);
  EXPECT_TRUE(LinkBar().empty());
}

TEST(Level, AStackColoursTheChainThatReachesItAndACompletedOneLeavesAtOnce) {
  Game game(OnBoard(kRows));
  EnterLevel(game);
  Link(game, {{0, 0}, {1, 0}});
  game.Wait(2s);

  // Two loose fruits and the stack of two make all four, so releasing this chain completes the
  // category.
  HoldChain(game, {{2, 1}, {2, 0}, {1, 0}});
  game.Wait(0.5s);
  EXPECT_EQ(Tile(2, 1).GetOutlineColor(), Tile(1, 0).CategoryColor());
  EXPECT_TRUE(game.Look().HasText("FRUITS"));
  // Stepping off the stack has to take its colour from the chain again. The move after that picks
  // the stack up once more for the release.
  game.Move(TileAt(game, {2, 0}).position);
  EXPECT_EQ(Tile(2, 1).GetOutlineColor(), TileController::DefaultColor());
  game.Move(TileAt(game, {1, 0}).position);
  game.Release();

  EXPECT_EQ(game.Recorded().sounds.back(), "link_completed");
  // Nine tiles less four fruits. The finished stack no longer counts as in play, though its cell
  // is emptied only about half a second later.
  EXPECT_EQ(game.Look().tiles.size(), 5u);
  EXPECT_FALSE(Tile(1, 0).IsEmpty());
  game.Wait(0.55s);
  EXPECT_TRUE(Tile(1, 0).IsEmpty());
  EXPECT_EQ(game.Recorded().haptics.back(), VibrationType::Heavy);
}

TEST(Level, TilesOutOfSightDimAllButAStacksIcon) {
  Game game(OnBoard(kRows));
  EnterLevel(game);
  Link(game, {{0, 0}, {1, 0}});
  game.Wait(2s);
  const std::set<int> iconStrength{80, 100};
  EXPECT_EQ(StrengthsOf(Tile(1, 0)).icon, iconStrength);
  // Gives a tile out of reach a star, so that the star's graphics are covered by the check of the
  // dimming.
  Tile(2, 0).SetAsStarTile(true);

  HoldChain(game, {{0, 2}});
  game.Wait(0.3s);
  const Cells seen = Selectable(game);
  // Makes sure that the stack and the star tile really lie outside the reach of the held corner;
  // otherwise the checks below would prove nothing about them.
  for (const Vec2i outOfSight : {Vec2i{1, 0}, Vec2i{2, 0}})
    ASSERT_EQ(std::ranges::count(seen, outOfSight), 0);
  for (const TileController* tile : ReferenceHolder::GridManager->Grid()) {
    // The cell emptied by the first link has no strength to compare.
    if (!tile->IsInPlay()) continue;
    const bool isSeen = std::ranges::count(seen, tile->indicies) > 0;
    EXPECT_EQ(StrengthsOf(*tile).body, (std::set<int>{isSeen ? 100 : 35})) << tile->GetNodeName();
  }
  EXPECT_EQ(StrengthsOf(Tile(1, 0)).icon, iconStrength);

  game.Release();
  game.Wait(0.3s);
  // Letting go of a single tile links nothing, so the same tiles are there and must be back at
  // full strength.
  for (const TileController* tile : ReferenceHolder::GridManager->Grid()) {
    if (tile->IsInPlay()) EXPECT_EQ(StrengthsOf(*tile).body, std::set<int>{100}) << tile->GetNodeName();
  }
}

// Fruits are merged first, so the pill reads FRUITS when the second link comes 0.3s later. A link
// of colours has to move it again to change the name, while more fruits must leave it where it is.
TEST(Level, ThePillNamesTheSecondOfTwoQuickMergesAndStaysPutWhenItAlreadyDoes) {
  struct Case {
    Cells second;
    const char* named;
    bool slidesAgain;
  };
  for (const auto& [second, named, slidesAgain] :
       {Case{{{0, 1}, {1, 1}}, "COLORS", true}, Case{{{2, 0}, {2, 1}}, "FRUITS", false}}) {
    Game game(OnBoard(kRows));
    EnterLevel(game);
    game.Wait(1s);
    Link(game, {{0, 0}, {1, 0}});
    game.Wait(0.3s);
    EXPECT_TRUE(game.Look().HasText("FRUITS"));
    const Node& pill = GamePlayScreen::Instance()->view.infoUI.Pill();
    // The pill's open position, against which each of the next 15 frames is compared exactly. A
    // single differing frame counts as a slide.
    const float openY = pill.AnchoredPosition().y;

    Link(game, second);
    bool hasMoved = false;
    for (int frame = 0; frame < 15; ++frame, game.RunFrames(1))
      hasMoved |= pill.AnchoredPosition().y != openY;
    EXPECT_EQ(hasMoved, slidesAgain) << named;
    game.Wait(0.25s);
    EXPECT_TRUE(game.Look().HasText(named));
  }
}

TEST(Level, AWrongLinkCostsAHeartAndTheWinReportsIt) {
  Game game(OnBoard(kRows));
  EnterLevel(game);
  // The goal is the number of tiles per category on the board: four fruits, three colours, two
  // metals.
  EXPECT_EQ(game.Events("level_start").at(0)["goal"], R"({"35":{4},"44":{3},"27":{2}})");

  // A tap is a chain of one and costs no heart, as the three hearts below confirm.
  game.TapAt(TileAt(game, {0, 0}).position);
  Link(game, {{0, 0}, {1, 0}});
  EXPECT_EQ(Hearts(), 3);
  // Stack, fruit and colour. The event names the stack by its category alone, "35", and loose
  // tiles by their word.
  Link(game, {{1, 0}, {2, 0}, {1, 1}});
  EXPECT_EQ(Hearts(), 2);
  // Nine less the one merged away: a wrong link removes nothing from the board.
  EXPECT_EQ(game.Look().tiles.size(), 8u);
  const nlohmann::json wrong = game.Events("wrong_link").at(0);
  EXPECT_EQ(wrong["failed_link"], "35, 35_3, 44_2");
  EXPECT_EQ(wrong["goal"], R"({"35":{"2/4"},"44":{"0/3"},"27":{"0/2"}})");
  EXPECT_EQ(wrong["remaining_life"], "2");

  PlayToWin(game);
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 6);
  EXPECT_EQ(game.Look().state, "Stop");
  EXPECT_FALSE(game.Look().input);
  const nlohmann::json end = game.Events("level_end").at(0);
  EXPECT_EQ(end["status"], "win");
  EXPECT_EQ(end["level_no"], 5);
  EXPECT_EQ(end["failed_link"], "35, 35_3, 44_2");
  // PlayToWin returns at the winning release, so the two waits pin the sound between 1.15s and
  // 1.25s after it.
  game.Wait(1.15s);
  EXPECT_EQ(std::ranges::count(game.Recorded().sounds, "level_win"), 0);
  game.Wait(0.1s);
  EXPECT_EQ(std::ranges::count(game.Recorded().sounds, "level_win"), 1);
}

TEST(Level, ShippedLevelsOfEveryShapeAreWonByPointer) {
  for (const int level : {1, 2, 31, 38, 56, 1000}) {
    Game game(AtLevel(level));
    EnterLevel(game);
    PlayToWin(game);
    EXPECT_EQ(game.Store().GetInt("PlayerLevel"), level + 1);
    // A level may be won in spite of a wrong link, so the plan of moves is checked on its own.
    EXPECT_TRUE(game.Events("wrong_link").empty()) << level;
  }
}

TEST(Level, ACompletedCategoryGivesAHeartBackOnlyWhereThatIsSwitchedOn) {
  for (const bool isOn : {false, true}) {
    Scenario scenario = OnBoard(kRows);
    scenario.remoteConfig["add_heart_active"] = isOn;
    Game game(scenario);
    EnterLevel(game);
    // Completes the metals with all hearts in place: the count stays at three, and no gain may be
    // heard.
    Link(game, {{0, 2}, {1, 2}});
    EXPECT_EQ(Hearts(), 3);
    MakeWrongLink(game);
    // Completes the colours with one heart missing. Where the switch is on this brings two back to
    // three, with the only "heart_gain" of the level.
    Link(game, {{0, 1}, {1, 1}, {2, 2}});
    game.Wait(2s);
    EXPECT_EQ(Hearts(), isOn ? 3 : 2);
    EXPECT_EQ(std::ranges::count(game.Recorded().sounds, "heart_gain"), isOn ? 1 : 0);
  }
}

TEST(Level, TheBoardFitsBetweenThePillAndTheButtons) {
  for (const auto& [height, rows] : {std::pair{2340, 9}, {1920, 8}, {1920, 9}}) {
    Scenario scenario = OnBoard(std::vector<std::string>(rows, "35_1 35_2 44_1 44_2"));
    scenario.screenSize = {1080, height};
    Game game(scenario);
    EnterLevel(game);
    const Vec2 topLeft = TileAt(game, {0, 0}).position;
    const Vec2 bottomRight = TileAt(game, {3, rows - 1}).position;
    // The x of the outer tiles add up to the screen's width exactly when the board is centred.
    EXPECT_NEAR(topLeft.x + bottomRight.x, 1080, 1);
    EXPECT_GT(topLeft.y, 620) << height;
    EXPECT_LT(bottomRight.y, game.Look().FindButton("hint")->position.y - 140) << height;
  }
}

// Whether something of the banner's strip is drawn above any part of one of the nodes.
bool IsCoveredByTheStrip(const std::array<const Node*, 3>& buttons) {
  const Node& strip = ReferenceHolder::UIManager->BannerBackground();
  SceneWalk walk;
  // The items are walked from the last drawn to the first. Once one of the strip has been met,
  // whatever follows was drawn before it and lies beneath, so a button found from then on is
  // covered.
  bool isStripAbove = false;
  const auto& items = walk.Collect();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const Node& node = item->graphic->GetNode();
    if (IsWithin(node, strip)) isStripAbove = true;
    for (const Node* button : buttons) {
      if (isStripAbove && IsWithin(node, *button)) return true;
    }
  }
  return false;
}

TEST(Level, OnlyTheShuffleAndTheHintComeUpFromBelowWhenANormalLevelStarts) {
  struct Case {
    std::string_view entry;
    std::vector<std::string> bank;
    // How far below where it rests the word bank starts and ends (a daily level's bank is the shipped one's),
    // and how far below its resting place the banner's strip comes from.
    float wordBankStart;
    // Empty where the end can't be foretold, and then it isn't checked.
    std::optional<float> wordBankEnd;
    float bannerStart;
  };
  const std::vector<std::string> bank{"27_1", "27_2"};
  for (const Case& expected : {Case{"play", bank, 0, 0, 10}, Case{"play", {}, 0, 500, 10},
                               Case{"play-daily", bank, 600, std::nullopt, 600}}) {
    Game game(OnBoard({"35_1 35_2 35_3", "44_1 44_2 44_3"}, expected.bank, 5));
    game.WaitForButton(expected.entry);
    const GamePlayScreen::View& view = GamePlayScreen::Instance()->view;
    // Fetched before the tap on the entry, so the nodes can be followed from the first frame. The
    // order matters: shuffle, word bank, hint and strip are addressed by index below.
    const std::array<const Node*, 4> nodes{&view.boosterShuffleButton.GetNode(), &view.inventory.GetNode(),
                                           &view.boosterHintButton.GetNode(),
                                           &ReferenceHolder::UIManager->BannerBackground()};
    game.Tap(expected.entry);
    // The board is built, and the bottom buttons placed, a frame into the entry.
    game.WaitUntil([&] { return !game.Look().tiles.empty(); });
    const float wordBankStart = nodes[1]->AnchoredPosition().y;
    std::array<float, 4> lowest{};
    // Higher than any place on screen, so the first frame sets each minimum. Y grows upwards here,
    // and the minimum is the lowest point.
    lowest.fill(1e6f);
    int coveredFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
      for (std::size_t i = 0; i < nodes.size(); ++i)
        lowest[i] = std::min(lowest[i], nodes[i]->AnchoredPosition().y);
      // Adds one for a frame in which the strip covers any of the three buttons, so a single bad
      // frame is enough to fail.
      coveredFrames += IsCoveredByTheStrip({nodes[0], nodes[1], nodes[2]});
      game.RunFrames();
    }
    WaitForPlay(game);
    // The shuffle button's final place serves as the resting height for the whole bottom row.
    const float rest = nodes[0]->AnchoredPosition().y;
    SCOPED_TRACE(fmt::format("{}, {} words", expected.entry, expected.bank.size()));
    EXPECT_LT(lowest[0], -590);
    EXPECT_LT(lowest[2], -590);
    EXPECT_EQ(nodes[2]->AnchoredPosition().y, rest);
    // A normal level has the bank in place from the first frame, whereas a daily one starts it 600
    // below.
    EXPECT_NEAR(wordBankStart, rest - expected.wordBankStart, 5);
    if (expected.wordBankEnd) EXPECT_NEAR(nodes[1]->AnchoredPosition().y, rest - *expected.wordBankEnd, 0.01);
    // True only when an end is given and it is 0, which leaves out both the daily level and the
    // empty bank that sinks by 500.
    if (expected.wordBankEnd == 0) EXPECT_NEAR(lowest[1], rest - 10, 2) << "It bounces in place.";
    EXPECT_TRUE(nodes[3]->IsActive());
    EXPECT_NEAR(lowest[3], nodes[3]->AnchoredPosition().y - expected.bannerStart, 2);
    EXPECT_EQ(coveredFrames, 0) << "a bottom button was drawn beneath the banner's strip";
  }
}

TEST(WordBank, FillsEmptyCellsInReadingOrderAndPulsesWhenOnlyItCanHelp) {
  Game game(OnBoard({"35_1 35_2", "44_1 44_2"}, {"35_3", "44_3", "44_4"}));
  EnterLevel(game);
  // The board is full, so the tap must only show the message and leave the level playing.
  game.Tap("word-bank");
  game.Wait(0.3s);
  EXPECT_TRUE(game.Look().HasText("No Space\nAvailable!"));
  EXPECT_EQ(game.Look().state, "Play");

  // The two links empty the left column and leave a stack in each row. The colours read "2/4"
  // because the two in the bank count towards the goal.
  Link(game, {{0, 0}, {1, 0}});
  Link(game, {{0, 1}, {1, 1}});
  EXPECT_EQ(TileAt(game, {1, 1}).text, "2/4");
  const Node& button = ReferenceHolder::InventoryUI->GetButton().GetNode();
  // Two stacks of different categories can't be linked, so only the bank can help now.
  EXPECT_TRUE(Pulses(game, button, 1.5s));

  game.Tap("word-bank");
  EXPECT_EQ(game.Look().state, "Stop");
  EXPECT_FALSE(game.Look().HasButton("shuffle"));
  WaitForPlay(game);
  // Two empty cells take the first two words, 35_3 and 44_3. That makes four tiles and leaves one
  // word in the bank.
  EXPECT_EQ(game.Look().tiles.size(), 4u);
  EXPECT_EQ(ReferenceHolder::GridManager->InventoryCount(), 1);
  // Each stack now has a partner on the board, so the button has no reason to pulse.
  EXPECT_FALSE(Pulses(game, button, 2s));

  PlayToWin(game);
  EXPECT_FALSE(button.IsActive());
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 6);
}

TEST(Level, TheSettingsStayAtHandWhileTheBoardIsBusyAndPlayWaitsForTheirSheet) {
  struct Case {
    const char* busy;
    void (*begin)(Game&);
  };
  const Case cases[] = {
      {"coming in",
       [](Game& game) {
         game.WaitAndTap("play");
         // Tiles and settings are both there while the board is still on its way in, which is the
         // moment wanted here.
         game.WaitUntil([&] { return !game.Look().tiles.empty() && game.Look().HasButton("settings"); });
       }},
      {"shuffling",
       [](Game& game) {
         EnterLevel(game);
         game.Tap("shuffle");
       }},
      {"filling from the bank",
       [](Game& game) {
         EnterLevel(game);
         Link(game, {{0, 0}, {1, 0}});
         game.Tap("word-bank");
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.busy);
    Game game(OnBoard(kRows, {"35_5"}, 7));
    each.begin(game);
    EXPECT_EQ(game.Look().state, "Stop");
    EXPECT_FALSE(game.Look().HasButton("hint"));
    game.Tap("settings");
    // Gives the board time to finish beneath the sheet. Ending its work must not set the level
    // going while the sheet is up.
    game.Wait(2s);
    ExpectStoppedUntilClosed(game);
    EXPECT_TRUE(game.Look().HasButton("hint"));
  }
}

// Play must not resume while the settings sheet gives way to the quit sheet, nor on the way home: a link
// there could lose the last heart beneath the quit sheet, or begin the category name's introduction, whose
// backdrop would then cover the home screen.
TEST(WordBank, ARefillThatEndsBeneathTheSettingsOrTheQuitSheetLeavesTheLevelStoppedAllTheWayHome) {
  struct Case {
    const char* endsBeneath;
    Seconds beforeHome;
  };
  for (const auto& [endsBeneath, beforeHome] :
       {Case{"the settings sheet", 1.5s}, Case{"the quit sheet", 0s}}) {
    SCOPED_TRACE(endsBeneath);
    Scenario scenario = OnBoard(kRows, {"35_5"}, 7);
    // Makes the introduction of the category name due, so it would begin with the first stack if
    // play resumed.
    scenario.stored["FirstInfoIntroductionSeen"] = 0;
    Game game(scenario);
    EnterLevel(game);
    // The metals leave no stack behind, so no introduction comes of it.
    Link(game, {{0, 2}, {1, 2}});
    game.Tap("word-bank");
    game.Tap("settings");
    // Waiting 1.5s lets the refill end beneath the settings; going on at once leaves it to end
    // beneath the quit sheet.
    game.Wait(beforeHome);
    game.WaitAndTap("home");
    std::set<std::string> states;
    game.WaitUntil([&] {
      // Gathers the state on each poll. Even one poll of play, or without any state, adds an entry
      // and fails the comparison.
      states.insert(game.Look().state.value_or(""));
      return game.Look().HasButton("quit");
    });
    EXPECT_EQ(states, std::set<std::string>{"Stop"}) << "between the sheets";
    game.WaitAndTap("quit");
    game.Wait(0.6s);
    ASSERT_FALSE(game.Look().tiles.empty()) << "the board is still up";
    EXPECT_EQ(game.Look().state, "Stop");
    // Tries the link that would leave a stack and start the introduction. With the level stopped
    // it has to come to nothing.
    LinkAPair(game);
    game.WaitForButton("play");
    EXPECT_FALSE(FTUEManager::IsIntroducing());
  }
}

TEST(StarTiles, AreCountedWhenMergedAlsoWhenTheyComeFromTheBank) {
  Game game(OnBoard(kRows, {"35_5", "44_4"}));
  EnterLevel(game);
  GridManager& board = *ReferenceHolder::GridManager;
  // Counted before the first link, since merging takes star tiles off the board.
  const auto onBoard = std::ranges::count_if(board.Grid(), &TileController::IsStarTile);
  EXPECT_TRUE(onBoard == 3 || onBoard == 4) << onBoard;

  PlayToWin(game);
  // The two bank words bring one star between them, on top of those the board began with.
  EXPECT_EQ(ReferenceHolder::GameManager->CurrentStarCount(), onBoard + 1);
}

TEST(Boosters, AreLockedThenFreeOnceThenPaidFor) {
  Game game(OnBoard(kRows, {}, 2));
  EnterLevel(game);
  game.Tap("shuffle");
  game.Wait(0.3s);
  EXPECT_TRUE(game.Look().HasText("Unlocks at\nLevel 4!"));
  EXPECT_EQ(game.Events("booster_not_available").at(0)["state"], "locked");

  const auto hinted = [] {
    return std::ranges::count_if(ReferenceHolder::GridManager->Grid(), &TileController::IsTileACategory);
  };
  game.Tap("hint");
  // The first hint marks two tiles and is free, so the stock stays at 1. The second marks two more
  // and uses that one up, as isFree in the two events repeats.
  EXPECT_EQ(hinted(), 2);
  EXPECT_EQ(game.Store().GetInt("BoosterHintCount", 1), 1);
  game.Tap("hint");
  EXPECT_EQ(hinted(), 4);
  EXPECT_EQ(game.Store().GetInt("BoosterHintCount", 1), 0);
  EXPECT_EQ(game.Events("hint_used").at(0)["isFree"], 1);
  EXPECT_EQ(game.Events("hint_used").at(1)["isFree"], 0);

  game.Restart();
  EnterLevel(game);
  game.Tap("hint");
  // The free use doesn't come back with a restart and the stock is empty, so the tap reveals
  // nothing and stops the level instead.
  EXPECT_EQ(hinted(), 0);
  EXPECT_EQ(game.Look().state, "Stop");
}

TEST(Boosters, OfferMoreAtZeroAndOnlyAfterTheFreeHintSayHowMany) {
  using Texts = std::vector<std::string>;
  struct Case {
    int level;
    const char* used;
    Texts hint;
    Texts shuffle;
  };
  for (const Case& each : {Case{2, "hint", {"ad", "+1"}, {}}, Case{4, "shuffle", {"ad"}, {"ad"}}}) {
    Scenario scenario = OnBoard(kRows, {}, each.level);
    // With nothing in stock, the tap below can only be the free use.
    scenario.stored["BoosterHintCount"] = 0;
    scenario.stored["BoosterShuffleCount"] = 0;
    Game game(scenario);
    EnterLevel(game);
    game.Tap(each.used);
    const GamePlayScreen::View& screen = GamePlayScreen::Instance()->view;
    // At level 2 the shuffle is still locked and shows nothing in its corner. After the free
    // shuffle at level 4 neither button has the "+1".
    EXPECT_EQ(Corner(screen.boosterHintButton), each.hint) << each.used;
    EXPECT_EQ(Corner(screen.boosterShuffleButton), each.shuffle) << each.used;
  }
}

TEST(Boosters, ALockedOneOpensEvenWhenItsFreeUseIsNotOnOffer) {
  Scenario scenario = OnBoard(kRows, {}, 3);
  // Marks the introduction as seen beforehand. Winning level 3 leads to level 4, where the shuffle
  // unlocks, and the tap there has to work without it.
  scenario.stored["FirstShuffleIntroductionSeen"] = 1;
  Game game(scenario);
  EnterLevel(game);
  PlayToWin(game);
  game.WaitAndTap("next");
  WaitForPlay(game);

  game.WaitAndTap("shuffle");
  EXPECT_TRUE(game.Events("booster_not_available").empty());
  EXPECT_EQ(game.Store().GetInt("BoosterShuffleCount"), 2);
}

TEST(Boosters, AHintWithNothingToRevealCostsNothing) {
  Scenario scenario = OnBoard({"35_1 35_2"});
  scenario.stored["BoosterHintCount"] = 5;
  Game game(scenario);
  EnterLevel(game);
  // One category of two tiles: the first hint reveals both and takes the stock from 5 to 4. The
  // second finds nothing left and must leave it at 4.
  game.Tap("hint");
  game.Tap("hint");
  EXPECT_EQ(game.Store().GetInt("BoosterHintCount"), 4);
  EXPECT_EQ(game.Events("booster_not_available").at(0)["state"], "no_hint");
  EXPECT_EQ(game.Look().state, "Play");
}

TEST(Boosters, AShuffleUnlocksTheBoardAndLeavesEveryTileOnItsCell) {
  // A single column in which no category touches itself, so the board is stuck until the shuffle.
  Game game(OnBoard({"35_1", "44_1", "27_1", "35_2", "44_2", "27_2"}));
  EnterLevel(game);
  const std::vector<Sight::Tile> before = game.Look().tiles;
  game.Tap("shuffle");
  EXPECT_EQ(game.Look().state, "Stop");
  WaitForPlay(game);

  EXPECT_TRUE(ReferenceHolder::GridManager->IsThereValidMove());
  // Looks up each former cell. TileAt throws where no tile is in play, so this also shows that no
  // cell was left empty.
  for (const Sight::Tile& tile : before)
    EXPECT_EQ(TileAt(game, {tile.column, tile.row}).position, tile.position);
  EXPECT_EQ(game.Store().GetInt("BoosterShuffleCount"), 2);
  EXPECT_EQ(game.Events("shuffle_used").size(), 1u);
}

TEST(IdleHint, PulsesTheOnlyLinkAfterAPauseAndStopsAtATouch) {
  Game game(OnBoard({"35_1", "35_2", "44_1", "27_1", "27_2", "44_2"}));
  EnterLevel(game);
  const Node& fruit = Tile(0, 0).GetNode();
  const Node& metal = Tile(0, 3).GetNode();
  // Fruits and metals can both be linked at this point, so with two links open nothing may pulse,
  // even after 12s.
  game.TapAt(TileAt(game, {0, 2}).position);
  EXPECT_FALSE(Pulses(game, fruit, 12s));

  // Completes the fruits. The two colours lie three rows apart, which leaves the metals as the
  // only link.
  Link(game, {{0, 0}, {0, 1}});
  EXPECT_FALSE(Pulses(game, metal, 8.8s));
  // Together with the line before, this places the first pulse between 8.8s and about 9.4s after
  // the link.
  EXPECT_TRUE(Pulses(game, metal, 0.6s));
  game.Press(TileAt(game, {0, 2}).position);
  // Lets the metal return to its resting scale; otherwise Pulses would report the old pulse
  // straight away.
  game.Wait(0.2s);
  EXPECT_FALSE(Pulses(game, metal, 8s));
}

TEST(DailyLevel, TradesSecondsForLinksAndAWinSurvivesAKill) {
  Game game(AtLevel(5));
  EnterDailyLevel(game);
  EXPECT_TRUE(game.Look().HasText("March 05"));
  EXPECT_EQ(game.Events("daily_level_start").at(0)["level_no"], -1);
  ReplaceBoard(game, kRows);

  GamePlayScreen::Instance()->SetDailyChallengesTimer(65);
  // Catches the clock just as it turns to 64, so most of a second is left for the link. The wrong
  // link costs ten seconds and no heart, and the metals then earn ten: 64, 54, 64.
  game.WaitUntil([] { return SecondsLeft() == 64; });
  MakeWrongLink(game);
  EXPECT_TRUE(game.Look().HasText("00:54"));
  EXPECT_EQ(Hearts(), 3);
  Link(game, {{0, 2}, {1, 2}});
  EXPECT_TRUE(game.Look().HasText("01:04"));

  // Two more categories, of which the last earns no time.
  PlayToWin(game);
  // The first of the two adds ten to the 64.
  EXPECT_EQ(game.Events("daily_level_end").at(0)["remaining_time"], 74);
  // Nothing runs after the win but this, so what the store holds below was saved with the winning
  // release.
  game.Kill();
  EXPECT_EQ(game.Store().GetString("DailyChallengesCompletedDates"), "20270305,");
  EXPECT_EQ(game.Store().GetInt("DailyLevel"), 2);
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 5);
}

TEST(DailyLevel, TheSecondsThatAWrongLinkCostsPopUpWholeOverTheLastTile) {
  for (const int height : {2340, 1920}) {
    SCOPED_TRACE(height);
    Scenario scenario = AtLevel(5);
    scenario.screenSize = {1080, height};
    Game game(scenario);
    EnterDailyLevel(game);
    ReplaceBoard(game, {"35_1 44_1 27_1 35_2", "44_2 35_3 44_3 27_2"});
    // The outer columns, where a toast centred on its tile comes closest to the sides. Each column
    // holds two categories, and a wrong link leaves the tiles in place for the second round.
    for (const int column : {0, 3}) {
      const float tileX = TileAt(game, {column, 1}).position.x;
      Link(game, {{column, 0}, {column, 1}});
      // As it pops up, at its largest.
      game.Wait(0.25s);
      const Node* toast = SceneTree::Current().SceneRoot().Find("AmountToast");
      ASSERT_TRUE(toast);
      const Rect shown = toast->WorldTransform().Bounds(toast->LocalRect());
      EXPECT_NEAR((shown.min.x + shown.max.x) / 2, tileX, 1) << column;
      EXPECT_GE(shown.min.x, 0) << column;
      EXPECT_LE(shown.max.x, 1080) << column;
      // Lets this toast go, so that the search by name in the next round finds the new one.
      game.Wait(1.5s);
    }
  }
}

TEST(DailyLevel, ADateKeepsItsNumberAndTheFilesComeRoundAgain) {
  Game game(AtLevel(5));
  game.Store().SetInt("DailyLevel", 59);
  game.WaitForButton("play");
  LevelManager& levels = *ReferenceHolder::LevelManager;
  // The first date asked for takes the stored number 59, the next one 60. Asking for the first
  // again must return its 59 and not count on.
  EXPECT_EQ(levels.GetDailyLevelId({2027, 3, 1}), 59);
  EXPECT_EQ(levels.GetDailyLevelId({2027, 2, 1}), 60);
  EXPECT_EQ(levels.GetDailyLevelId({2027, 3, 1}), 59);
  for (const auto& [id, file] : {std::pair{59, 59}, {60, 1}, {61, 1}, {62, 2}}) {
    EXPECT_EQ(levels.LoadDailyLevelData(id), DataLoader::LoadDailyLevelData(file)) << id;
  }
}

TEST(DailyLevel, TimeIsOverOnceTheFreeShuffleAtTheLastSecondHasEnded) {
  Game game(AtLevel(5));
  EnterDailyLevel(game);
  // Fruits and colours alternate in one column, so no link is possible.
  ReplaceBoard(game, {"35_1", "44_1", "35_2", "44_2"});
  GamePlayScreen::Instance()->SetDailyChallengesTimer(1);
  // The tile held at 00:00 is judged then, and finds the board stuck.
  game.Press(TileAt(game, {0, 0}).position);

  game.WaitUntil([&] { return game.Look().HasPopup("ShufflePopup"); });
  game.Release();
  // The clock has run out, but the end isn't reported while the shuffle is still under way.
  EXPECT_TRUE(game.Events("daily_level_end").empty());
  game.Wait(10s);
  EXPECT_EQ(game.Look().popups, std::vector<std::string>{"DailyChallengesTimeFinishedPopup"});
  EXPECT_EQ(game.Look().state, "Stop");
  // Exactly one, though both the clock and the release of the held tile came during the shuffle.
  EXPECT_EQ(game.Events("daily_level_end").size(), 1u);
}

}  // namespace
}  // namespace tandrel
