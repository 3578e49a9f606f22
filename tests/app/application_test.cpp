/*
 * Drives the whole game through a leave, a kill, a restart and a tap, and checks what has reached
 * the store by then. A component appends the name of each hook to one settings entry, so the
 * stored string shows both which hooks ran and in what order. Whatever was not saved before a kill
 * is missing from it.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "play/game.h"

namespace tandrel {
namespace {

// Saves a trace of the hooks that reach it.
class Diary : public Component {
 public:
  static void Note(const std::string& entry) {
    Settings().SetString("diary", Settings().GetString("diary") + entry);
  }

 private:
  void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus " : "blur "); }
  void OnApplicationPause(bool isPaused) override {
    Note((isPaused ? "pause" : "resume") + DateTime::Now().ToString("@HH "));
  }
  void OnApplicationQuit() override { Note("quit "); }
  // Commits by itself, so that what a quit has noted up to here is stored. A kill does not come
  // this way.
  void OnDestroy() override {
    Note("destroy ");
    Settings().Commit();
  }
};

Node& AddPersistentCanvas() {
  return AddCanvas(SceneTree::Current().PersistentRoot(), "Test", CanvasKind::System, 10'000);
}

TEST(ApplicationTest, LeavingAndReturningAreSavedAtOnceAndAKillAddsNothing) {
  Game game({.utcOffset = 3h});
  AddPersistentCanvas().Add<Diary>();
  // The two hours away show in the notes, 15 and then 17.
  game.Away(2h);
  // Noted after the last save, so the kill has to lose it.
  Diary::Note("unsaved ");
  game.KillAndRestart();
  EXPECT_EQ(game.Store().GetString("diary"), "blur pause@15 resume@17 focus ");
}

TEST(ApplicationTest, AnOrdinaryQuitRunsTheHooksAndSavesWhatTheyWrite) {
  Game game;
  AddPersistentCanvas().Add<Diary>();
  game.Restart();
  EXPECT_EQ(game.Store().GetString("diary"), "quit destroy ");
}

TEST(ApplicationTest, ATapIsSavedWithItsFrame) {
  Game game({.screenSize = {1080, 1920}});
  Node& node = AddPersistentCanvas().AddChild("probe");
  node.SetSize({100, 100});
  node.SetWorldPosition({200, 1620});
  node.Add<Button>().onClick.Subscribe(node, [] { Diary::Note("click "); });

  game.WaitForButton("probe");
  // The driver counts y from the top: 1920 - 1620 = 300.
  EXPECT_EQ(game.Look().FindButton("probe")->position, Vec2(200, 300));
  EXPECT_THROW(game.Tap("absent"), std::runtime_error);
  game.Tap("probe");
  game.KillAndRestart();
  EXPECT_EQ(game.Store().GetString("diary"), "click ");
}

}  // namespace
}  // namespace tandrel
