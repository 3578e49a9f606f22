/*
 * Starts the game against servers that are down, answer nonsense or hang, and checks that it comes
 * up with default values. ServedBy gives the game's services one address to talk to.
 */
#include "play/game.h"
#include "services/firebase_manager.h"
#include "support/loopback_server.h"

namespace tandrel {
namespace {

using testing::Contains;
using testing::StartsWith;
using Reply = LoopbackServer::Reply;

// Start-up gives the remote values 5 s.
void ExpectAStartWithDefaults(Game& game) {
  // The half second on top leaves room for the frames after the limit.
  game.WaitUntil([] { return FirebaseManager::Instance()->RemoteConfig().isInitialized; }, 5.5s);
  game.Wait(1s);
  EXPECT_EQ(FirebaseManager::Instance()->RemoteConfig().starHuntUnlockLevel, 5);
  // No server has answered properly, so the first login must stay open.
  EXPECT_EQ(FirebaseManager::kFirstLoginDone.Get(), 0);
}

Scenario ServedBy(const std::string& url) {
  return {.configuration = {{"parse", {{"url", url}, {"application_id", "tandrel"}}},
                            {"connectivity", {{"url", url}}}}};
}

TEST(BadServerTest, TheGameStartsWhenTheServerIsDownOrAnswersRubbish) {
  const LoopbackServer rubbish(Reply{.body = "<html>"});

  for (const std::string& url : {LoopbackServer::DeadUrl(), rubbish.Url()}) {
    Game game(ServedBy(url));
    ExpectAStartWithDefaults(game);
    EXPECT_THAT(game.log.Lines(LogType::Error), Contains(StartsWith("Fetching Remote Config values failed")));
    EXPECT_THAT(game.log.Lines(LogType::Warning), Contains(StartsWith("Failed to Sync Nickname")));
  }
}

TEST(BadServerTest, TheGameStartsAndQuitsWhileItsRequestsHang) {
  // Declared before the game, so it is destroyed after it: the game quits while its requests still
  // hang.
  const LoopbackServer stalled(Reply{.stalls = true});
  Game game(ServedBy(stalled.Url()));

  ExpectAStartWithDefaults(game);
}

TEST(BadServerTest, WithoutAnAddressTheGameHasNoHttpClient) {
  Game game;

  // In contrast to the cases above, the first login completes when no address is set.
  game.WaitUntil([] { return FirebaseManager::kFirstLoginDone.Get() == 1; });

  EXPECT_FALSE(Platform::Current().http);
}

}  // namespace
}  // namespace tandrel
