#include <map>

#include <benchmark/benchmark.h>

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "platform/documents/sqlite_document_database.h"
#include "support/temp_folder.h"

// The game's three queries on the local database. Each must take at most twice as long with 1,000,000 players
// as with 1,000. scripts/bench-server measures the same on the shared server.
namespace tandrel {
namespace {

const Collection kPlayers{"tandrel", "users-dev"};
const std::vector<DocumentQuery::Order> kBoardOrder{
    {"current_level", true}, {"current_trophy", true}, {"timestamp"}};

// A fifth of them live in one country, so that its board is full at either size.
constexpr std::string_view kInsertPlayers = R"(
  WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers LIMIT ?)
  INSERT INTO documents SELECT ?, ?, n, json_object(
      'bcknd_id', printf('%06X', n), 'user_pseudo_id', printf('%032X', n), 'nick_name', 'Player ' || n,
      'country', iif(n % 5 = 0, 'Turkey', 'Land ' || (n % 199)), 'current_level', n * 7919 % 997,
      'current_trophy', n % 13, 'current_iq', 100, 'timestamp', 1800000000000 + n)
  FROM numbers)";

// Runs frames until the answer has come, as the game does.
template <typename T>
T Answer(Future<T> answer) {
  constexpr Seconds kFrame = 1s / 60.0;
  while (!answer.IsDone()) {
    Engine::Current().BeginFrame(kFrame, {});
    Engine::Current().RunFrame();
  }
  return answer.Result();
}

struct Population {
  explicit Population(std::int64_t size) {
    // The first use makes the table. Adding a million players through the provider would take minutes.
    Answer(database.Find(kPlayers, {}));
    Sqlite::Database(folder / "documents.db").Run(kInsertPlayers, size, kPlayers.database, kPlayers.name);
  }

  TempFolder folder;
  SqliteDocumentDatabase database{folder / "documents.db"};
};

void FindPlayers(benchmark::State& state, const DocumentQuery& query, std::size_t expectedCount) {
  const VirtualClock clock({});
  Engine engine({}, clock);
  static std::map<std::int64_t, Population> populations;
  DocumentDatabase& database = populations.try_emplace(state.range(), state.range()).first->second.database;

  // This first run also makes the index.
  if (Answer(database.Find(kPlayers, query)).size() != expectedCount) state.SkipWithError("wrong result");
  for (auto _ : state) benchmark::DoNotOptimize(Answer(database.Find(kPlayers, query)));
}

void Sizes(benchmark::internal::Benchmark* run) {
  run->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(FindPlayers, GlobalBoard, {.orderBy = kBoardOrder}, 100)->Apply(Sizes);
BENCHMARK_CAPTURE(FindPlayers, CountryBoard, {.where = {{"country", "Turkey"}}, .orderBy = kBoardOrder}, 100)
    ->Apply(Sizes);
BENCHMARK_CAPTURE(FindPlayers, ByBackendId, {.where = {{"bcknd_id", "0002A0"}}}, 1)->Apply(Sizes);

}  // namespace
}  // namespace tandrel
