-- What Parse Server's schema can't express. It is applied at every start.

-- Unique, or a stranger could put a second document under a player's id and hide the real one.
CREATE UNIQUE INDEX IF NOT EXISTS players_by_backend_id ON tandrel_users_dev (bcknd_id);

CREATE INDEX IF NOT EXISTS global_board
  ON tandrel_users_dev (current_level DESC, current_trophy DESC, "timestamp");

CREATE INDEX IF NOT EXISTS country_board
  ON tandrel_users_dev (country, current_level DESC, current_trophy DESC, "timestamp");

-- Every write looks up its session.
CREATE INDEX IF NOT EXISTS sessions_by_token ON "_Session" ("sessionToken");

-- One document that is huge, incomplete or has numbers the game can't read would spoil the board for everybody.
DO $$ BEGIN
  ALTER TABLE tandrel_users_dev ADD CONSTRAINT fit_for_a_board CHECK (
    octet_length(tandrel_users_dev::text) <= 1000
    AND num_nulls(bcknd_id, user_pseudo_id, country, current_level, current_trophy, nick_name, "timestamp") = 0
    AND current_level = current_level::integer
    AND current_trophy = current_trophy::integer
    AND current_iq = current_iq::integer
    AND "timestamp" = "timestamp"::bigint AND abs("timestamp") < 1e15);
EXCEPTION WHEN duplicate_object THEN NULL;
END $$;
