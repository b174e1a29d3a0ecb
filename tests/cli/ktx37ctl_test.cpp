// Smoke tests of the built ktx37ctl program.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "form/table_view.h"
#include "ktx37ctl_run.h"
#include "version.h"

namespace ktx37::test {

namespace fs = std::filesystem;

// A new table file is 258 bytes. It starts with the started window's table, followed by the two
// bytes checked below. show --json and the text form then report the same frequency.
TEST_F(Ktx37ctl, NewThenShowJson) {
  ASSERT_EQ(run({"new", path("a.tbl")}).status, 0);
  const std::string bytes = slurp(path("a.tbl"));
  ASSERT_EQ(bytes.size(), 258u);
  const ktx37::Table expected = ktx37::started_window().table;
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin(),
                         [](std::uint8_t e, char b) { return e == static_cast<std::uint8_t>(b); }));
  EXPECT_EQ(bytes[256], 3);
  EXPECT_EQ(bytes[257], 1);

  const Outcome shown = run({"show", "--json", path("a.tbl")});
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.err, "");
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(shown.out)).object();
  EXPECT_EQ(o["frequency"].toString(), "15300000");
  EXPECT_EQ(o["band"].toInt(), 3);
  EXPECT_EQ(o["step_khz"].toDouble(), 1.25);

  // The text form also names the band's range, here 137-175MHz.
  const Outcome text = run({"show", path("a.tbl")});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("15300000"), std::string::npos);
  EXPECT_NE(text.out.find("137-175MHz"), std::string::npos);
}

// Without --force an existing file keeps its content. With --force it becomes a 258-byte table. A
// destination in a folder that does not exist fails with exit 1.
TEST_F(Ktx37ctl, NewKeepsAnExistingFileUnlessForced) {
  std::ofstream(path("keep.tbl")) << "mine";
  const Outcome refused = run({"new", path("keep.tbl")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(slurp(path("keep.tbl")), "mine");
  EXPECT_EQ(run({"new", "--force", path("keep.tbl")}).status, 0);
  EXPECT_EQ(fs::file_size(path("keep.tbl")), 258u);
  EXPECT_EQ(run({"new", path("none/x.tbl")}).status, 1);
}

// A missing file gives exactly one line on stderr. A file of the right size but not a table gives
// the fixed message and nothing on stdout.
TEST_F(Ktx37ctl, BadFilesFailWithOneLine) {
  const Outcome missing = run({"show", path("missing.tbl")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);

  std::ofstream(path("bad.tbl")) << std::string(258, 'k');
  const Outcome bad = run({"show", "--json", path("bad.tbl")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "The [" + path("bad.tbl") + "] is not correct format, the file will discard !\n");
  EXPECT_EQ(bad.out, "");
}

// With the two bytes at 60 and 61 cleared, show still prints the other fields, such as the model.
// The frequency is null in the JSON, stderr names it, and the exit is 1.
TEST_F(Ktx37ctl, ZeroDivisorPrintsTheRestAndFails) {
  ASSERT_EQ(run({"new", path("z.tbl")}).status, 0);
  std::string bytes = slurp(path("z.tbl"));
  bytes[60] = bytes[61] = 0;
  std::ofstream(path("z.tbl"), std::ios::binary) << bytes;
  const Outcome r = run({"show", "--json", path("z.tbl")});
  EXPECT_EQ(r.status, 1);
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
  EXPECT_EQ(o["model"].toString(), "KTX34V3.81");
  EXPECT_TRUE(o["frequency"].isNull());
  EXPECT_NE(r.err.find("frequency"), std::string::npos);
}

// The a.tbl and b.tbl names are relative and never created. So exit 2 must come from argument
// checking, not from a failed read, which gives 1 as above.
TEST_F(Ktx37ctl, UsageErrorsExitWith2) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"bogus"}, {"show"}, {"show", "--bogus", "a.tbl"}, {"show", "a.tbl", "b.tbl"}, {"new"}, {"diff", "a.tbl"}};
  for (const auto& args : cases) {
    const Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << (args.empty() ? "(none)" : args[0]) << ": " << r.err;
    EXPECT_FALSE(r.err.empty());
  }
}

TEST_F(Ktx37ctl, HelpListsEverySubcommand) {
  const Outcome r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  // Each subcommand must appear in the help indented by two spaces and followed by a space.
  for (const char* command : {"new", "show", "diff", "probe", "read", "write", "verify"})
    EXPECT_NE(r.out.find(std::string("  ") + command + " "), std::string::npos) << command;
  EXPECT_EQ(run({"show", "--help"}).status, 0);
}

TEST_F(Ktx37ctl, VersionIsTheProjectVersion) {
  const Outcome r = run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("ktx37ctl ") + ktx37::kVersion + "\n");
}

// Qt keeps every JSON number as a double, so isDouble confirms frequency_hz is a number and not a
// string.
TEST_F(Ktx37ctl, ShowJsonCarriesItsFormatAndTheFrequencyInHertz) {
  ASSERT_EQ(run({"new", path("a.tbl")}).status, 0);
  const Outcome shown = run({"show", "--json", path("a.tbl")});
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(shown.out)).object();
  EXPECT_EQ(o["format"].toInt(), 1);
  EXPECT_EQ(o["frequency_hz"].toInteger(), 153000000);
  EXPECT_TRUE(o["frequency_hz"].isDouble());  // a JSON number, not a text
  EXPECT_EQ(o["frequency"].toString(), "15300000");
}

// Changing byte 0x0B from 0x00 to 0x12 gives one diff line. diff exits 0 for equal files, 1 when
// they differ, and 2 when a file cannot be read, unlike show, which gives 1 for a missing file.
TEST_F(Ktx37ctl, DiffExitsByWhatItFinds) {
  ASSERT_EQ(run({"new", path("a.tbl")}).status, 0);
  std::string bytes = slurp(path("a.tbl"));
  bytes[0x0B] = 0x12;
  std::ofstream(path("b.tbl"), std::ios::binary) << bytes;

  const Outcome same = run({"diff", path("a.tbl"), path("a.tbl")});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "");
  const Outcome differ = run({"diff", path("a.tbl"), path("b.tbl")});
  EXPECT_EQ(differ.status, 1);
  EXPECT_EQ(differ.out, "byte 0x0B: 0x00 -> 0x12\n");
  const Outcome missing = run({"diff", path("a.tbl"), path("missing.tbl")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
}

}  // namespace ktx37::test
