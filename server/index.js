// Starts Parse Server with Tandrel's settings. scripts/server provides the environment.

// The log goes to the standard output only. The option of that name would come too late: loading the module
// already makes a folder of logs.
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';

const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { ParseServer } = require('parse-server');
const { FilesAdapter } = require('parse-server/lib/Adapters/Files/FilesAdapter');
const { PostgresStorageAdapter } = require('parse-server/lib/Adapters/Storage/Postgres/PostgresStorageAdapter');
const definitions = require('./schema');

const { TANDREL_MASTER_KEY, TANDREL_APPLICATION_ID, TANDREL_SERVER_URL } = process.env;
const address = new URL(TANDREL_SERVER_URL);

function applyTables() {
  execFileSync('psql', ['-qX', '-v', 'ON_ERROR_STOP=1', '-f', path.join(__dirname, 'tables.sql')], {
    env: { ...process.env, PGOPTIONS: '-c client_min_messages=warning' },
    stdio: 'inherit',
  });
}

ParseServer.startApp({
  appId: TANDREL_APPLICATION_ID,
  masterKey: TANDREL_MASTER_KEY,
  serverURL: TANDREL_SERVER_URL,
  host: address.hostname,
  port: Number(address.port),
  mountPath: address.pathname,
  // Without an address it follows PGHOST and its kin, as psql does. An address could not name a socket.
  databaseAdapter: new PostgresStorageAdapter({}),
  // No files are stored.
  filesAdapter: new FilesAdapter(),
  fileUpload: { enableForAuthenticatedUser: false },
  schema: { definitions, lockSchemas: true, afterMigration: applyTables },

  // All that the game uses. Any other route needs the master key.
  routeAllowList: ['health', 'config', 'users', 'classes/(tandrel_users_dev|default_mail)(/.+)?'],
  allowCustomObjectId: true,
  maxLimit: 100,
  // Support mail carries the log files.
  maxUploadSize: '20mb',

  // The more talkative levels print requests, with their tokens.
  logLevel: 'error',
}).catch((error) => {
  console.error(error);
  process.exit(1);
});
