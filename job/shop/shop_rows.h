#pragma once
// An order's rows as the shop's table ktx37.rows holds them, and back: what the order
// operations and the bench's claims share.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.h"
#include "job/shop/pg.h"

namespace ktx37::shop_rows {

// The columns of a row as row_of reads them, from the row's number on.
inline constexpr const char* kColumns =
    "row_no, line, name, capcode1, capcode2, capcode3, capcode4, extra::text, state, reason, attempts, started, "
    "port, copy, image, recorded, labelled, bench";

// The row in `result`'s row `r`, its columns those of kColumns from column `first`. Throws
// ShopError for a state this program does not know.
JobRow row_of(const pg::Result& result, int r, int first = 0);

// Appends the row, for COPY into ktx37.rows with kCopyColumns.
inline constexpr const char* kCopyColumns =
    "order_id, row_no, line, name, capcode1, capcode2, capcode3, capcode4, extra, state, reason, attempts, started, "
    "port, copy, image, recorded, labelled, bench, reuse_confirmed";
void add_row(pg::CopyRows& rows, std::int64_t order_id, int row_no, const JobRow& row,
             const std::optional<std::string>& bench, bool reuse_confirmed);

// The state's name in the table: that of the job file.
std::optional<RowState> state_of(std::string_view name);

// A JSON array of texts, and back.
std::string json_texts(const std::vector<std::string>& texts);
std::vector<std::string> texts_of_json(const std::string& json);

// The instant of a local time as the rows keep it ("2026-12-13T10:42:00+01:00"), for a
// timestamptz; now when the text is not such a time.
std::string instant_of(const std::string& local_time);

// A 256-byte image of a bytea column; nullopt for NULL.
std::optional<Table> image_of(const pg::Result& result, int r, int column);

// A row's capcode 1 ("0001000").
std::string capcode1_text(const JobRow& row);

// The image that `row` gets: the template with its capcodes set and enabled.
Table image_for(const Table& template_table, const JobRow& row);

}  // namespace ktx37::shop_rows
