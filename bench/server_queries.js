// The game's three queries on the shared server, through its REST API. Fails unless each uses its index and
// takes at most twice as long with 1,000,000 players as with 1,000. Run it with scripts/bench-server.

const { execFileSync } = require('node:child_process');

const { TANDREL_SERVER_URL, TANDREL_APPLICATION_ID, TANDREL_MASTER_KEY } = process.env;
const [few, many] = [1_000, 1_000_000];
const rounds = 500;

const order = '-current_level,-current_trophy,timestamp';
const queries = [
  { index: 'global_board', rows: 100, parameters: { order } },
  { index: 'country_board', rows: 100, parameters: { where: '{"country":"Turkey"}', order } },
  { index: 'players_by_backend_id', rows: 1, parameters: { where: '{"bcknd_id":"0002A0"}' } },
];

// A fifth of them live in one country, so that its board is full at either size.
function addPlayers(first, last) {
  const insert = `
    INSERT INTO tandrel_users_dev ("objectId", "createdAt", "updatedAt", _rperm, _wperm, bcknd_id,
        user_pseudo_id, nick_name, country, current_level, current_trophy, current_iq, "timestamp")
    SELECT n, now(), now(), ARRAY['*', n::text], ARRAY[n::text], upper(lpad(to_hex(n), 6, '0')),
        md5(n::text), 'Player ' || n, CASE WHEN n % 5 = 0 THEN 'Turkey' ELSE 'Land ' || n % 199 END,
        n * 7919 % 997, n % 13, 100, 1800000000000 + n
    FROM generate_series(${first}::bigint, ${last}) AS n`;
  execFileSync('psql', ['-qX', '-c', insert, '-c', 'VACUUM ANALYZE', '-c', 'CHECKPOINT'], { stdio: 'inherit' });
}

async function find(parameters, headers = {}) {
  const query = new URLSearchParams({ ...parameters, limit: 100 });
  const response = await fetch(`${TANDREL_SERVER_URL}/classes/tandrel_users_dev?${query}`, {
    headers: { 'X-Parse-Application-Id': TANDREL_APPLICATION_ID, Connection: 'close', ...headers },
  });
  return (await response.json()).results;
}

async function medianMilliseconds({ index, rows, parameters }) {
  const times = [];
  for (let round = 0; round < rounds; ++round) {
    const start = performance.now();
    if ((await find(parameters)).length !== rows) throw new Error(`wrong result for ${index}`);
    times.push(performance.now() - start);
  }
  return times.sort((a, b) => a - b)[rounds / 2];
}

async function measureAll() {
  const times = [];
  for (const query of queries) times.push(await medianMilliseconds(query));
  return times;
}

async function usesIndex({ index, parameters }) {
  const plan = await find({ ...parameters, explain: true }, { 'X-Parse-Master-Key': TANDREL_MASTER_KEY });
  return JSON.stringify(plan).includes(`"Index Name":"${index}"`);
}

async function main() {
  addPlayers(1, few);
  // A cold server would flatter the comparison.
  await measureAll();
  const before = await measureAll();
  addPlayers(few + 1, many);
  const after = await measureAll();

  for (const [i, query] of queries.entries()) {
    const isIndexed = await usesIndex(query);
    const ratio = after[i] / before[i];
    console.log(
      `${query.index}: ${before[i].toFixed(2)} ms with ${few} players, ${after[i].toFixed(2)} ms with ${many}` +
        ` (x${ratio.toFixed(2)}), index ${isIndexed ? 'used' : 'NOT USED'}`,
    );
    if (!isIndexed || ratio > 2) process.exitCode = 1;
  }
}

main();
