-- A shop of version 3, as pg_dump wrote it (its psql-only lines left out): order "ward1" with a
-- row in each state (done; under way; under way with a reason; to do; to do after a failed
-- write), order "ward2" pulled (one row done, two to do) and order "ward3" without rows. The
-- migration test brings it up to the current version.
--
-- PostgreSQL database dump
--

-- Dumped from database version 15.20 (Debian 15.20-0+deb12u1)
-- Dumped by pg_dump version 15.20 (Debian 15.20-0+deb12u1)

SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: ktx37; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA ktx37;


--
-- Name: tell_order_changed(); Type: FUNCTION; Schema: ktx37; Owner: -
--

CREATE FUNCTION ktx37.tell_order_changed() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
  IF TG_TABLE_NAME = 'orders' THEN
    PERFORM pg_notify('ktx37_orders', NEW.id::text);
  ELSE
    PERFORM pg_notify('ktx37_orders', NEW.order_id::text);
  END IF;
  RETURN NULL;
END
$$;


SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: history; Type: TABLE; Schema: ktx37; Owner: -
--

CREATE TABLE ktx37.history (
    id bigint NOT NULL,
    kind text NOT NULL,
    held integer NOT NULL,
    image bytea NOT NULL,
    outcome text NOT NULL,
    bench text NOT NULL,
    port text NOT NULL,
    order_id bigint,
    row_no integer,
    local_time text NOT NULL,
    at timestamp with time zone NOT NULL,
    CONSTRAINT history_image_check CHECK ((length(image) = 256)),
    CONSTRAINT history_kind_check CHECK ((kind = ANY (ARRAY['copy'::text, 'written'::text, 'restored'::text])))
);


--
-- Name: history_id_seq; Type: SEQUENCE; Schema: ktx37; Owner: -
--

ALTER TABLE ktx37.history ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME ktx37.history_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: orders; Type: TABLE; Schema: ktx37; Owner: -
--

CREATE TABLE ktx37.orders (
    id bigint NOT NULL,
    name text NOT NULL,
    created text NOT NULL,
    source text NOT NULL,
    template bytea NOT NULL,
    extra_columns jsonb NOT NULL,
    state text DEFAULT 'open'::text NOT NULL,
    state_since timestamp with time zone DEFAULT now() NOT NULL,
    pushed_by text NOT NULL,
    pushed timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT orders_extra_columns_check CHECK ((jsonb_typeof(extra_columns) = 'array'::text)),
    CONSTRAINT orders_name_check CHECK ((name <> ''::text)),
    CONSTRAINT orders_state_check CHECK ((state = ANY (ARRAY['open'::text, 'pulled'::text]))),
    CONSTRAINT orders_template_check CHECK ((length(template) = 256))
);


--
-- Name: orders_id_seq; Type: SEQUENCE; Schema: ktx37; Owner: -
--

ALTER TABLE ktx37.orders ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME ktx37.orders_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: register; Type: TABLE; Schema: ktx37; Owner: -
--

CREATE TABLE ktx37.register (
    capcode integer NOT NULL,
    order_id bigint NOT NULL,
    bench text NOT NULL,
    local_time text NOT NULL,
    at timestamp with time zone NOT NULL
);


--
-- Name: rows; Type: TABLE; Schema: ktx37; Owner: -
--

CREATE TABLE ktx37.rows (
    order_id bigint NOT NULL,
    row_no integer NOT NULL,
    line integer NOT NULL,
    name text NOT NULL,
    capcode1 integer NOT NULL,
    capcode2 integer,
    capcode3 integer,
    capcode4 integer,
    extra jsonb NOT NULL,
    state text DEFAULT 'to do'::text NOT NULL,
    reason text DEFAULT ''::text NOT NULL,
    attempts integer DEFAULT 0 NOT NULL,
    started text DEFAULT ''::text NOT NULL,
    port text DEFAULT ''::text NOT NULL,
    copy bytea,
    image bytea,
    recorded boolean DEFAULT false NOT NULL,
    labelled boolean DEFAULT false NOT NULL,
    bench text,
    reuse_confirmed boolean DEFAULT false NOT NULL,
    CONSTRAINT rows_attempts_check CHECK ((attempts >= 0)),
    CONSTRAINT rows_capcode1_check CHECK (((capcode1 >= 8) AND (capcode1 <= 2097151))),
    CONSTRAINT rows_capcode2_check CHECK (((capcode2 >= 8) AND (capcode2 <= 2097151))),
    CONSTRAINT rows_capcode3_check CHECK (((capcode3 >= 8) AND (capcode3 <= 2097151))),
    CONSTRAINT rows_capcode4_check CHECK (((capcode4 >= 8) AND (capcode4 <= 2097151))),
    CONSTRAINT rows_check CHECK (((state <> 'under way'::text) OR (bench IS NOT NULL))),
    CONSTRAINT rows_copy_check CHECK ((length(copy) = 256)),
    CONSTRAINT rows_extra_check CHECK ((jsonb_typeof(extra) = 'array'::text)),
    CONSTRAINT rows_image_check CHECK ((length(image) = 256)),
    CONSTRAINT rows_row_no_check CHECK ((row_no >= 1)),
    CONSTRAINT rows_state_check CHECK ((state = ANY (ARRAY['to do'::text, 'under way'::text, 'done'::text])))
);


--
-- Name: schema_version; Type: TABLE; Schema: ktx37; Owner: -
--

CREATE TABLE ktx37.schema_version (
    version integer NOT NULL,
    updated timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT schema_version_version_check CHECK ((version >= 1))
);


--
-- Data for Name: history; Type: TABLE DATA; Schema: ktx37; Owner: -
--

INSERT INTO ktx37.history OVERRIDING SYSTEM VALUE VALUES
	(1, 'copy', 555, '\x11111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111', 'OK', 'bench-1', '/dev/ttyUSB0', 1, 1, '2026-11-02T10:42:00+01:00', '2026-11-02 09:42:00+00'),
	(2, 'written', 1000, '\x22222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222', 'OK', 'bench-1', '/dev/ttyUSB0', 1, 1, '2026-11-02T10:42:05+01:00', '2026-11-02 09:42:05+00');


--
-- Data for Name: orders; Type: TABLE DATA; Schema: ktx37; Owner: -
--

INSERT INTO ktx37.orders OVERRIDING SYSTEM VALUE VALUES
	(1, 'ward1', '2026-11-02T09:10:00+01:00', 'plan 1000 +8 x3', '\x5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a', '["ward"]', 'open', '2026-11-02 08:10:00+00', 'bench-1', '2026-11-02 08:10:00+00'),
	(2, 'ward2', '2026-11-02T09:10:00+01:00', 'plan 2000 +8 x3', '\x5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a', '["ward"]', 'pulled', '2026-11-03 08:00:00+00', 'bench-1', '2026-11-03 07:00:00+00'),
	(3, 'ward3', '2026-11-02T09:10:00+01:00', 'plan 3000 +8 x0', '\x5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a', '[]', 'open', '2026-11-03 08:00:00+00', 'bench-1', '2026-11-03 07:00:00+00');


--
-- Data for Name: register; Type: TABLE DATA; Schema: ktx37; Owner: -
--

INSERT INTO ktx37.register VALUES
	(1000, 1, 'bench-1', '2026-11-02T10:42:00+01:00', '2026-11-02 09:42:00+00'),
	(1008, 1, 'bench-2', '2026-11-02T10:43:00+01:00', '2026-11-02 09:43:00+00'),
	(2000, 2, 'bench-1', '2026-11-03T09:00:00+01:00', '2026-11-03 08:00:00+00');


--
-- Data for Name: rows; Type: TABLE DATA; Schema: ktx37; Owner: -
--

INSERT INTO ktx37.rows VALUES
	(1, 1, 1, 'Müller', 1000, NULL, NULL, NULL, '["3"]', 'done', '', 1, '2026-11-02T10:42:00+01:00', '/dev/ttyUSB0', '\x11111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111', '\x22222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222', true, true, 'bench-1', false),
	(1, 2, 2, 'Smith', 1008, NULL, NULL, NULL, '["4"]', 'under way', '', 1, '2026-11-02T10:43:00+01:00', '/dev/ttyUSB1', '\x33333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333', '\x44444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444', false, false, 'bench-2', false),
	(1, 3, 3, '', 1016, NULL, NULL, NULL, '[""]', 'to do', 'Write Error !', 1, '', '', NULL, NULL, false, false, NULL, false),
	(1, 4, 4, 'Dubois', 1024, NULL, NULL, NULL, '["5"]', 'to do', '', 0, '', '', NULL, NULL, false, false, NULL, false),
	(1, 5, 5, 'Rossi', 1032, NULL, NULL, NULL, '["6"]', 'under way', 'The pager does not answer.', 1, '2026-11-02T10:50:00+01:00', '/dev/ttyUSB2', '\x33333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333', '\x44444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444444', false, false, 'bench-3', false),
	(2, 1, 1, 'Weber', 2000, NULL, NULL, NULL, '["1"]', 'done', '', 1, '2026-11-03T09:00:00+01:00', '/dev/ttyUSB0', '\x11111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111', '\x22222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222222', false, false, 'bench-1', false),
	(2, 2, 2, 'Klein', 2008, NULL, NULL, NULL, '["2"]', 'to do', '', 0, '', '', NULL, NULL, false, false, NULL, false),
	(2, 3, 3, 'Novak', 2016, NULL, NULL, NULL, '["3"]', 'to do', '', 0, '', '', NULL, NULL, false, false, NULL, false);


--
-- Data for Name: schema_version; Type: TABLE DATA; Schema: ktx37; Owner: -
--

INSERT INTO ktx37.schema_version VALUES
	(3, '2026-11-04 08:00:00+00');


--
-- Name: history_id_seq; Type: SEQUENCE SET; Schema: ktx37; Owner: -
--

SELECT pg_catalog.setval('ktx37.history_id_seq', 2, true);


--
-- Name: orders_id_seq; Type: SEQUENCE SET; Schema: ktx37; Owner: -
--

SELECT pg_catalog.setval('ktx37.orders_id_seq', 3, true);


--
-- Name: history history_pkey; Type: CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.history
    ADD CONSTRAINT history_pkey PRIMARY KEY (id);


--
-- Name: orders orders_name_key; Type: CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.orders
    ADD CONSTRAINT orders_name_key UNIQUE (name);


--
-- Name: orders orders_pkey; Type: CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.orders
    ADD CONSTRAINT orders_pkey PRIMARY KEY (id);


--
-- Name: register register_pkey; Type: CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.register
    ADD CONSTRAINT register_pkey PRIMARY KEY (capcode);


--
-- Name: rows rows_order_id_capcode1_key; Type: CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.rows
    ADD CONSTRAINT rows_order_id_capcode1_key UNIQUE (order_id, capcode1);


--
-- Name: rows rows_pkey; Type: CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.rows
    ADD CONSTRAINT rows_pkey PRIMARY KEY (order_id, row_no);


--
-- Name: history_held; Type: INDEX; Schema: ktx37; Owner: -
--

CREATE INDEX history_held ON ktx37.history USING btree (held);


--
-- Name: history_row; Type: INDEX; Schema: ktx37; Owner: -
--

CREATE INDEX history_row ON ktx37.history USING btree (order_id, row_no);


--
-- Name: register_order; Type: INDEX; Schema: ktx37; Owner: -
--

CREATE INDEX register_order ON ktx37.register USING btree (order_id);


--
-- Name: rows_capcode1; Type: INDEX; Schema: ktx37; Owner: -
--

CREATE INDEX rows_capcode1 ON ktx37.rows USING btree (capcode1);


--
-- Name: rows_capcode1_once; Type: INDEX; Schema: ktx37; Owner: -
--

CREATE UNIQUE INDEX rows_capcode1_once ON ktx37.rows USING btree (capcode1) WHERE (NOT reuse_confirmed);


--
-- Name: rows_to_do; Type: INDEX; Schema: ktx37; Owner: -
--

CREATE INDEX rows_to_do ON ktx37.rows USING btree (order_id, row_no) WHERE (state = 'to do'::text);


--
-- Name: rows_under_way; Type: INDEX; Schema: ktx37; Owner: -
--

CREATE INDEX rows_under_way ON ktx37.rows USING btree (order_id, bench) WHERE (state = 'under way'::text);


--
-- Name: schema_version_one_row; Type: INDEX; Schema: ktx37; Owner: -
--

CREATE UNIQUE INDEX schema_version_one_row ON ktx37.schema_version USING btree ((true));


--
-- Name: orders orders_changed; Type: TRIGGER; Schema: ktx37; Owner: -
--

CREATE TRIGGER orders_changed AFTER INSERT OR UPDATE OF state ON ktx37.orders FOR EACH ROW EXECUTE FUNCTION ktx37.tell_order_changed();


--
-- Name: rows rows_changed; Type: TRIGGER; Schema: ktx37; Owner: -
--

CREATE TRIGGER rows_changed AFTER UPDATE OF state, reason ON ktx37.rows FOR EACH ROW EXECUTE FUNCTION ktx37.tell_order_changed();


--
-- Name: history history_order_id_row_no_fkey; Type: FK CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.history
    ADD CONSTRAINT history_order_id_row_no_fkey FOREIGN KEY (order_id, row_no) REFERENCES ktx37.rows(order_id, row_no);


--
-- Name: register register_order_id_capcode_fkey; Type: FK CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.register
    ADD CONSTRAINT register_order_id_capcode_fkey FOREIGN KEY (order_id, capcode) REFERENCES ktx37.rows(order_id, capcode1);


--
-- Name: rows rows_order_id_fkey; Type: FK CONSTRAINT; Schema: ktx37; Owner: -
--

ALTER TABLE ONLY ktx37.rows
    ADD CONSTRAINT rows_order_id_fkey FOREIGN KEY (order_id) REFERENCES ktx37.orders(id);


--
-- PostgreSQL database dump complete
--

