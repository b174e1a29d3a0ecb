#include "job/shop/shop_schema.h"

#include <array>

#include "job/shop/shop.h"
#include "job/shop/shop_locks.h"
#include "job/shop/shop_messages.h"

namespace ktx37 {

namespace {

// Version 1: the orders, their rows, the register of capcodes given and the pagers' history.
// The database itself refuses a capcode twice: one register entry per capcode, always that of
// a row of an order holding it as capcode 1; one row per capcode 1 among all orders, but for a
// row whose reuse the operator confirmed.
constexpr const char* kVersion1 = R"sql(
CREATE SCHEMA ktx37;

CREATE TABLE ktx37.schema_version (
  version integer NOT NULL CHECK (version >= 1),
  updated timestamptz NOT NULL DEFAULT now()
);
CREATE UNIQUE INDEX schema_version_one_row ON ktx37.schema_version ((true));

CREATE TABLE ktx37.orders (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  name text NOT NULL UNIQUE CHECK (name <> ''),
  created text NOT NULL,
  source text NOT NULL,
  template bytea NOT NULL CHECK (length(template) = 256),
  extra_columns jsonb NOT NULL CHECK (jsonb_typeof(extra_columns) = 'array'),
  state text NOT NULL DEFAULT 'open' CHECK (state IN ('open', 'pulled')),
  state_since timestamptz NOT NULL DEFAULT now(),
  pushed_by text NOT NULL,
  pushed timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE ktx37.rows (
  order_id bigint NOT NULL REFERENCES ktx37.orders,
  row_no integer NOT NULL CHECK (row_no >= 1),
  line integer NOT NULL,
  name text NOT NULL,
  capcode1 integer NOT NULL CHECK (capcode1 BETWEEN 8 AND 2097151),
  capcode2 integer CHECK (capcode2 BETWEEN 8 AND 2097151),
  capcode3 integer CHECK (capcode3 BETWEEN 8 AND 2097151),
  capcode4 integer CHECK (capcode4 BETWEEN 8 AND 2097151),
  extra jsonb NOT NULL CHECK (jsonb_typeof(extra) = 'array'),
  state text NOT NULL DEFAULT 'to do' CHECK (state IN ('to do', 'under way', 'done')),
  reason text NOT NULL DEFAULT '',
  attempts integer NOT NULL DEFAULT 0 CHECK (attempts >= 0),
  started text NOT NULL DEFAULT '',
  port text NOT NULL DEFAULT '',
  copy bytea CHECK (length(copy) = 256),
  image bytea CHECK (length(image) = 256),
  recorded boolean NOT NULL DEFAULT false,
  labelled boolean NOT NULL DEFAULT false,
  bench text,
  reuse_confirmed boolean NOT NULL DEFAULT false,
  PRIMARY KEY (order_id, row_no),
  UNIQUE (order_id, capcode1),
  CHECK (state <> 'under way' OR bench IS NOT NULL)
);
CREATE UNIQUE INDEX rows_capcode1_once ON ktx37.rows (capcode1) WHERE NOT reuse_confirmed;
CREATE INDEX rows_capcode1 ON ktx37.rows (capcode1);
CREATE INDEX rows_to_do ON ktx37.rows (order_id, row_no) WHERE state = 'to do';
CREATE INDEX rows_under_way ON ktx37.rows (order_id, bench) WHERE state = 'under way';

CREATE TABLE ktx37.register (
  capcode integer PRIMARY KEY,
  order_id bigint NOT NULL,
  bench text NOT NULL,
  local_time text NOT NULL,
  at timestamptz NOT NULL,
  FOREIGN KEY (order_id, capcode) REFERENCES ktx37.rows (order_id, capcode1)
);
CREATE INDEX register_order ON ktx37.register (order_id);

CREATE TABLE ktx37.history (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  kind text NOT NULL CHECK (kind IN ('copy', 'written')),
  held integer NOT NULL,
  image bytea NOT NULL CHECK (length(image) = 256),
  outcome text NOT NULL,
  bench text NOT NULL,
  port text NOT NULL,
  order_id bigint,
  row_no integer,
  local_time text NOT NULL,
  at timestamptz NOT NULL,
  FOREIGN KEY (order_id, row_no) REFERENCES ktx37.rows
);
CREATE INDEX history_held ON ktx37.history (held);
CREATE INDEX history_row ON ktx37.history (order_id, row_no);
)sql";

// Version 2: every change of an order or of a row's state is announced on the channel
// "ktx37_orders" with the order's id, so that windows show every bench's totals at once.
constexpr const char* kVersion2 = R"sql(
CREATE FUNCTION ktx37.tell_order_changed() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_TABLE_NAME = 'orders' THEN
    PERFORM pg_notify('ktx37_orders', NEW.id::text);
  ELSE
    PERFORM pg_notify('ktx37_orders', NEW.order_id::text);
  END IF;
  RETURN NULL;
END
$$;
CREATE TRIGGER orders_changed AFTER INSERT OR UPDATE OF state ON ktx37.orders
  FOR EACH ROW EXECUTE FUNCTION ktx37.tell_order_changed();
CREATE TRIGGER rows_changed AFTER UPDATE OF state, reason ON ktx37.rows
  FOR EACH ROW EXECUTE FUNCTION ktx37.tell_order_changed();
)sql";

// Version 3: a pager written back with the copy kept before an order's write (shop restore) adds
// a line of its own kind, "restored", under the order and row whose write it undid.
constexpr const char* kVersion3 = R"sql(
ALTER TABLE ktx37.history DROP CONSTRAINT history_kind_check;
ALTER TABLE ktx37.history ADD CONSTRAINT history_kind_check CHECK (kind IN ('copy', 'written', 'restored'));
)sql";

// Version 4: each order's rows counted in a row of its own (done; failed: not done, with a
// reason; under way and to do: without one), kept by the database after every statement that
// adds, changes or deletes rows, whoever runs it, so that a bench reads the totals without
// counting the order's rows. row_total() is the one place that says which total counts a row.
// The triggers run as the tables' owner: benches need no right to change the totals.
constexpr const char* kVersion4 = R"sql(
CREATE TABLE ktx37.order_totals (
  order_id bigint PRIMARY KEY REFERENCES ktx37.orders ON DELETE CASCADE,
  done integer NOT NULL DEFAULT 0 CHECK (done >= 0),
  failed integer NOT NULL DEFAULT 0 CHECK (failed >= 0),
  under_way integer NOT NULL DEFAULT 0 CHECK (under_way >= 0),
  to_do integer NOT NULL DEFAULT 0 CHECK (to_do >= 0)
);

CREATE FUNCTION ktx37.row_total(state text, reason text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN state = 'done' THEN 'done' WHEN reason <> '' THEN 'failed'
              WHEN state = 'under way' THEN 'under way' ELSE 'to do' END
$$;

-- A row counted in (n = 1) or out of (n = -1) a total of its order.
CREATE TYPE ktx37.row_count AS (order_id bigint, total text, n integer);

-- Adds the counts to their orders' totals; an order whose totals stay as they are is left
-- alone (not even locked).
CREATE FUNCTION ktx37.add_to_totals(counts ktx37.row_count[]) RETURNS void LANGUAGE sql AS $$
  UPDATE ktx37.order_totals t
     SET done = t.done + c.done, failed = t.failed + c.failed, under_way = t.under_way + c.under_way,
         to_do = t.to_do + c.to_do
    FROM (SELECT order_id, coalesce(sum(n) FILTER (WHERE total = 'done'), 0) AS done,
                 coalesce(sum(n) FILTER (WHERE total = 'failed'), 0) AS failed,
                 coalesce(sum(n) FILTER (WHERE total = 'under way'), 0) AS under_way,
                 coalesce(sum(n) FILTER (WHERE total = 'to do'), 0) AS to_do
            FROM unnest(counts) GROUP BY order_id) c
   WHERE t.order_id = c.order_id AND (c.done, c.failed, c.under_way, c.to_do) <> (0, 0, 0, 0)
$$;

CREATE FUNCTION ktx37.count_rows() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  counts ktx37.row_count[] := '{}';
BEGIN
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    counts := ARRAY(SELECT ROW(order_id, ktx37.row_total(state, reason), 1)::ktx37.row_count FROM new_rows);
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    counts := counts || ARRAY(SELECT ROW(order_id, ktx37.row_total(state, reason), -1)::ktx37.row_count FROM old_rows);
  END IF;
  PERFORM ktx37.add_to_totals(counts);
  RETURN NULL;
END
$$;
CREATE TRIGGER rows_counted_in AFTER INSERT ON ktx37.rows REFERENCING NEW TABLE AS new_rows
  FOR EACH STATEMENT EXECUTE FUNCTION ktx37.count_rows();
CREATE TRIGGER rows_counted_again AFTER UPDATE ON ktx37.rows REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows
  FOR EACH STATEMENT EXECUTE FUNCTION ktx37.count_rows();
CREATE TRIGGER rows_counted_out AFTER DELETE ON ktx37.rows REFERENCING OLD TABLE AS old_rows
  FOR EACH STATEMENT EXECUTE FUNCTION ktx37.count_rows();

CREATE FUNCTION ktx37.add_order_totals() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
  SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  INSERT INTO ktx37.order_totals (order_id) SELECT id FROM new_orders;
  RETURN NULL;
END
$$;
CREATE TRIGGER orders_totalled AFTER INSERT ON ktx37.orders REFERENCING NEW TABLE AS new_orders
  FOR EACH STATEMENT EXECUTE FUNCTION ktx37.add_order_totals();
REVOKE ALL ON FUNCTION ktx37.count_rows(), ktx37.add_order_totals(), ktx37.add_to_totals(ktx37.row_count[]) FROM PUBLIC;

INSERT INTO ktx37.order_totals (order_id) SELECT id FROM ktx37.orders;
SELECT ktx37.add_to_totals(ARRAY(SELECT ROW(order_id, ktx37.row_total(state, reason), 1)::ktx37.row_count
                                   FROM ktx37.rows));
)sql";

constexpr std::array<const char*, kShopSchemaVersion> kSteps{kVersion1, kVersion2, kVersion3, kVersion4};

// What benches may do: read the schema's version; read, add and change orders, rows and the
// register; read and add history lines; read the orders' totals. Nothing else: no deletion, no
// change to the tables.
constexpr const char* kBenchGrants = R"sql(
GRANT USAGE ON SCHEMA ktx37 TO ktx37_bench;
GRANT SELECT ON ktx37.schema_version TO ktx37_bench;
GRANT SELECT, INSERT, UPDATE ON ktx37.orders, ktx37.rows, ktx37.register TO ktx37_bench;
GRANT SELECT, INSERT ON ktx37.history TO ktx37_bench;
GRANT SELECT ON ktx37.order_totals TO ktx37_bench;
)sql";

}  // namespace

int shop_schema_version(pg::Connection& db) {
  const pg::Result exists = db.exec(
      "SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
      "WHERE n.nspname = 'ktx37' AND c.relname = 'schema_version')");
  if (!exists.boolean(0, 0)) return 0;
  const pg::Result version = db.exec("SELECT version FROM ktx37.schema_version");
  return version.rows() == 1 ? static_cast<int>(version.number(0, 0)) : 0;
}

void check_shop_schema(pg::Connection& db) {
  const int version = shop_schema_version(db);
  if (version == kShopSchemaVersion) return;
  if (version == 0) throw ShopError(fill_message(kShopNoTables, {kShopInitHint}));
  const std::string has = std::to_string(version);
  const std::string works = std::to_string(kShopSchemaVersion);
  if (version > kShopSchemaVersion) throw ShopError(fill_message(kShopTablesNewer, {has, works}));
  throw ShopError(fill_message(kShopTablesOlder, {has, works, kShopInitHint}));
}

ShopInit init_shop(pg::Connection& db) {
  pg::Transaction transaction(db);
  db.exec("SELECT pg_advisory_xact_lock($1, $2)", {pg::number(kShopLockClass), pg::number(kInitLock)});
  const pg::Result encoding =
      db.exec("SELECT pg_encoding_to_char(encoding) FROM pg_catalog.pg_database WHERE datname = current_database()");
  if (encoding.text(0, 0) != "UTF8")
    throw ShopError("The shop database is in " + encoding.text(0, 0) +
                    ", not UTF-8: names of every language need a database made with ENCODING 'UTF8'.");
  ShopInit init;
  init.from = shop_schema_version(db);
  if (init.from > kShopSchemaVersion)
    throw ShopError("The shop database has the tables of version " + std::to_string(init.from) +
                    ", newer than this program's " + std::to_string(kShopSchemaVersion) +
                    ": update this program first.");
  for (int version = init.from + 1; version <= kShopSchemaVersion; ++version)
    db.run_script(kSteps[static_cast<std::size_t>(version - 1)]);
  if (init.from == 0)
    db.exec("INSERT INTO ktx37.schema_version (version) VALUES ($1)", {pg::number(kShopSchemaVersion)});
  else if (init.from < kShopSchemaVersion)
    db.exec("UPDATE ktx37.schema_version SET version = $1, updated = now()", {pg::number(kShopSchemaVersion)});
  init.to = kShopSchemaVersion;
  init.bench_role = db.exec("SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = $1", {pg::text(kBenchRole)}).rows() == 1;
  if (init.bench_role) db.run_script(kBenchGrants);
  transaction.commit();
  return init;
}

}  // namespace ktx37
