#include <gtest/gtest.h>

#include "job/order_list.h"

namespace ktx37::test {

namespace {

std::vector<std::string> firsts(const OrderList& list) {
  std::vector<std::string> out;
  for (const auto& row : list.rows) out.push_back(row.capcodes[0]);
  return out;
}
std::vector<std::string> names(const OrderList& list) {
  std::vector<std::string> out;
  for (const auto& row : list.rows) out.push_back(row.name);
  return out;
}
std::vector<int> lines(const OrderList& list) {
  std::vector<int> out;
  for (const auto& row : list.rows) out.push_back(row.line);
  return out;
}

}  // namespace

TEST(OrderList, FindsTheSeparatorThatTheShopUsed) {
  const struct {
    const char* text;
    char separator;
    std::vector<std::string> names;
  } cases[] = {
      {"capcode,name\n1000,Ann\n1008,Bob\n", ',', {"Ann", "Bob"}},
      // European spreadsheets: semicolons, with commas inside names.
      {"Capcode;Name\n1000;Miller, Ann\n1008;Bob\n", ';', {"Miller, Ann", "Bob"}},
      {"capcode\tname\n1000\tAnn, B\n", '\t', {"Ann, B"}},
      // No header: the same number of cells on every line decides; semicolon wins a tie with comma.
      {"0001000;Miller, Ann\n0001008;Smith, Bob\n", ';', {"", ""}},
      {"1000,ward 3\n1008,ward 4\n", ',', {"", ""}},
      {"1000\n1008\n", ',', {"", ""}},
  };
  for (const auto& c : cases) {
    const OrderList list = read_order_list(c.text);
    EXPECT_TRUE(list.problems.empty()) << c.text;
    EXPECT_EQ(list.separator, c.separator) << c.text;
    EXPECT_EQ(names(list), c.names) << c.text;
  }
}

TEST(OrderList, ReadsUtf8AndWindows1252) {
  const struct {
    std::string bytes;
    bool utf8;
    std::string name;
  } cases[] = {
      {"capcode,name\n1000,M\xC3\xBCller\n", true, "M\xC3\xBCller"},
      {"\xEF\xBB\xBF"
       "capcode,name\n1000,M\xC3\xBCller\n",
       true, "M\xC3\xBCller"},
      // Windows-1252: 0x80-0x9F are its own characters (euro, curly quotes), not Latin-1 controls.
      {"capcode;name\n1000;M\xFCller \x80\n", false, "M\xC3\xBCller \xE2\x82\xAC"},
      {"capcode;name\n1000;\x93"
       "Ann\x94 \x8A\n",
       false,
       "\xE2\x80\x9C"
       "Ann\xE2\x80\x9D \xC5\xA0"},
  };
  for (const auto& c : cases) {
    const OrderList list = read_order_list(c.bytes);
    ASSERT_TRUE(list.problems.empty()) << c.bytes;
    EXPECT_EQ(list.utf8, c.utf8) << c.bytes;
    EXPECT_TRUE(list.has_header) << c.bytes;  // a BOM does not hide the header
    ASSERT_EQ(list.rows.size(), 1u) << c.bytes;
    EXPECT_EQ(list.rows[0].name, c.name) << c.bytes;
  }
}

TEST(OrderList, RefusesWhatIsNotText) {
  const std::string cases[] = {
      std::string("capcode\n1000\0\n", 13),      // a NUL byte
      "\xFF\xFE" + std::string("c\0a\0p\0", 6),  // UTF-16
      "capcode\n1000,\x81\x8D\n",                // neither UTF-8 nor Windows-1252
  };
  for (const auto& bytes : cases) {
    const OrderList list = read_order_list(bytes);
    ASSERT_EQ(list.problems.size(), 1u) << bytes;
    EXPECT_EQ(list.problems[0].kind, ProblemKind::Error);
    EXPECT_NE(list.problems[0].text.find("not text"), std::string::npos);
    EXPECT_TRUE(list.rows.empty());
  }
}

// A list saved as UTF-8 with a line pasted in from a Windows-1252 file: read as either, some of
// its names would come out wrong, so it is refused at the first line that is not UTF-8.
TEST(OrderList, RefusesAListThatMixesUtf8AndWindows1252) {
  const struct {
    std::string bytes;
    int line;
  } cases[] = {
      {"capcode,name\n1000,M\xC3\xBCller\n1008,M\xFCller\n", 3},
      {"capcode,name\n1000,M\xFCller\n1008,M\xC3\xBCller\n", 2},  // the UTF-8 comes after
      {"\xEF\xBB\xBF"
       "capcode\n1000,\xFC\n",
       2},  // the BOM says UTF-8
      {"capcode;name\n1000;\"two\nlines\"\n\n1008;\xC3\xBC \xFC\n", 4},
  };
  for (const auto& c : cases) {
    const OrderList list = read_order_list(c.bytes);
    ASSERT_EQ(list.problems.size(), 1u) << c.bytes;
    EXPECT_EQ(list.problems[0].kind, ProblemKind::Error);
    EXPECT_EQ(list.problems[0].line, c.line) << c.bytes;
    EXPECT_EQ(list.problems[0].text,
              "it is not UTF-8, while the file is: the file mixes two encodings (save the list again as UTF-8)");
    EXPECT_TRUE(list.rows.empty());
  }
}

// Line numbers are the rows a spreadsheet shows: a quoted line break stays in its row, an empty
// line is an empty row.
TEST(OrderList, NumbersLinesAsASpreadsheetShowsThem) {
  const struct {
    const char* text;
    std::vector<int> lines;
    std::vector<std::string> names;
  } cases[] = {
      {"capcode,name\n1000,Ann\n1008,Bob\n", {2, 3}, {"Ann", "Bob"}},
      {"capcode,name\r\n1000,Ann\r\n\r\n1008,Bob", {2, 4}, {"Ann", "Bob"}},
      {"capcode,name\n1000,\"two\nlines\"\n1008,Bob\n", {2, 3}, {"two\nlines", "Bob"}},
      {"capcode,name\n1000,\"a \"\"b\"\", c\"\n", {2}, {"a \"b\", c"}},
      {"\n\ncapcode,name\n1000,Ann\n", {4}, {"Ann"}},
      {"capcode,name\n,,\n , \n1000,Ann\n", {4}, {"Ann"}},  // cells of nothing but spaces: an empty row
      {"capcode,name\n1000 , \"Ann, B\" \n", {2}, {"Ann, B"}},
      {"1000,x\n\n1008,y\n", {1, 3}, {"", ""}},  // no header: the first row is line 1
  };
  for (const auto& c : cases) {
    const OrderList list = read_order_list(c.text);
    EXPECT_TRUE(list.problems.empty()) << c.text;
    EXPECT_EQ(lines(list), c.lines) << c.text;
    EXPECT_EQ(names(list), c.names) << c.text;
  }
}

TEST(OrderList, TakesTheColumnsTheHeaderNames) {
  const OrderList list = read_order_list(
      "Ward, CAPCODE 1 ,Name,Capcode2,capcode_4,Room\n"
      "A, 0001000 ,Ann,2000000,,12\n"
      "B,1008,Bob,,3000000\n");
  ASSERT_TRUE(list.problems.empty());
  EXPECT_TRUE(list.has_header);
  EXPECT_EQ(list.extra_columns, (std::vector<std::string>{"Ward", "Room"}));
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[0].capcodes, (std::array<std::string, 4>{"0001000", "2000000", "", ""}));
  EXPECT_EQ(list.rows[0].extra, (std::vector<std::string>{"A", "12"}));
  EXPECT_EQ(list.rows[1].capcodes, (std::array<std::string, 4>{"1008", "", "", "3000000"}));
  EXPECT_EQ(list.rows[1].extra, (std::vector<std::string>{"B", ""}));  // a short row's cells are empty
}

TEST(OrderList, WithoutHeaderKeepsTheOtherColumnsByNumber) {
  const OrderList list = read_order_list("1000,Ann,12\n1008,Bob\n");
  ASSERT_TRUE(list.problems.empty());
  EXPECT_FALSE(list.has_header);
  EXPECT_EQ(firsts(list), (std::vector<std::string>{"1000", "1008"}));
  EXPECT_EQ(list.extra_columns, (std::vector<std::string>{"column 2", "column 3"}));
  EXPECT_EQ(list.rows[1].extra, (std::vector<std::string>{"Bob", ""}));
}

TEST(OrderList, NamesEveryProblemOfItsShapeWithItsLine) {
  const struct {
    const char* text;
    std::vector<std::pair<int, std::string>> problems;  // line, part of the text
  } cases[] = {
      {"capcode,name\n1000,\"Ann\n1008,Bob\n", {{2, "never closed"}}},
      {"name,ward\nAnn,3\n", {{1, "no column \"capcode\""}}},
      {"capcode,name,Capcode1\n1000,Ann,1008\n", {{1, "twice"}}},
      {"capcode,name\n1000,Miller, Ann\n1008,Bob,,\n1016,Eve,x\n", {{2, "more cells"}, {4, "more cells"}}},
  };
  for (const auto& c : cases) {
    const OrderList list = read_order_list(c.text);
    ASSERT_EQ(list.problems.size(), c.problems.size()) << c.text;
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      EXPECT_EQ(list.problems[i].line, c.problems[i].first) << c.text;
      EXPECT_EQ(list.problems[i].kind, ProblemKind::Error) << c.text;
      EXPECT_NE(list.problems[i].text.find(c.problems[i].second), std::string::npos) << list.problems[i].text;
    }
  }
}

}  // namespace ktx37::test
