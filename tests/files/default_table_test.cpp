/*
 * Checks how choose_default_table picks both the file a default table is saved to and the file it
 * is loaded from, given a program folder, whether that folder takes files, a per-user folder and a
 * list of shipped files. It also checks how default_table_places derives those places from the
 * program folder and the user data variable, and where file dialogs start. Install builds a
 * throwaway tree under a temporary folder, so each case creates only the files it lists.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "files/qt/default_table.h"
#include "files/qt/system_folders.h"

namespace ktx37::test {

namespace {
// A program folder, a per-user folder and two shipped files, each present or not.
struct Install {
  // Removed with the Install, so each pass of the case loop starts from an empty tree.
  QTemporaryDir root;
  QString app() const { return root.filePath("bin"); }
  QString user() const { return root.filePath("user"); }
  // Each shipped file sits in its own folder (share1, share2), so both can be present at once.
  QString shipped(int i) const { return root.filePath(QStringLiteral("share%1/default.tbl").arg(i)); }
  // Creates the parent folders first, because QFile does not create them; the file is left empty,
  // since only its presence is tested.
  void put(const QString& file) const {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    f.open(QIODevice::WriteOnly);
  }
  // The order of the shipped list decides between them: with both present, the case expects
  // Shipped1.
  DefaultTablePlaces places(bool writable) const { return {app(), writable, user(), {shipped(1), shipped(2)}}; }
};
}  // namespace

TEST(DefaultTable, PortableAndInstalledPrograms) {
  // None maps to an empty QString, so a case that expects None expects an empty path or load_from.
  enum Where { None, App, User, Shipped1, Shipped2 };
  struct Case {
    const char* name;
    bool app_writable;
    std::vector<Where> present;
    Where saves;
    Where loads;
  };
  // A writable program folder saves and loads only there. A read-only one still loads a table it
  // holds. Otherwise the table is saved in the user folder and loaded from the user's own file,
  // else from the first shipped file present.
  const std::vector<Case> cases = {
      {"portable, first run", true, {}, App, None},
      {"portable", true, {App}, App, App},
      {"portable ignores the user's and the shipped", true, {User, Shipped1}, App, None},
      {"read-only folder that holds one", false, {App, User}, App, App},
      {"installed, first run", false, {}, User, None},
      {"installed, the user's own", false, {User, Shipped1}, User, User},
      {"installed, a shipped one while the user has none", false, {Shipped1, Shipped2}, User, Shipped1},
      {"installed, the next shipped place", false, {Shipped2}, User, Shipped2},
  };
  for (const Case& c : cases) {
    Install install;
    // The program folder always exists; the user folder exists only when put creates it for a User
    // case.
    QDir().mkpath(install.app());
    const auto file = [&](Where w) {
      switch (w) {
        case App: return QDir(install.app()).filePath("default.tbl");
        case User: return QDir(install.user()).filePath("default.tbl");
        case Shipped1: return install.shipped(1);
        case Shipped2: return install.shipped(2);
        case None: break;
      }
      return QString();
    };
    for (Where w : c.present) install.put(file(w));
    const DefaultTable chosen = choose_default_table(install.places(c.app_writable));
    EXPECT_EQ(chosen.path, file(c.saves)) << c.name;
    EXPECT_EQ(chosen.load_from, file(c.loads)) << c.name;
  }
}

// The user data variable is pointed at a temporary folder only while default_table_places runs.
// The expected places follow from that: user_dir is the data home plus ktx37, and for the program
// folder usr/bin the shared files include usr/share/ktx37/default.tbl.
TEST(DefaultTable, PlacesOfThisRun) {
  QTemporaryDir root;
  const char* const data_home = platform::kUserDataVariable;
  const QByteArray saved = qgetenv(data_home);
  qputenv(data_home, QDir::toNativeSeparators(root.filePath("data")).toLocal8Bit());
  const DefaultTablePlaces places = default_table_places(root.filePath("usr/bin"));
  // isNull tells an unset variable from one set to empty, so an unset variable is unset again
  // rather than left empty.
  saved.isNull() ? qunsetenv(data_home) : qputenv(data_home, saved);
  EXPECT_EQ(places.user_dir, root.filePath("data/ktx37"));
  EXPECT_TRUE(places.shared_files.contains(root.filePath("usr/share/ktx37/default.tbl")));
  EXPECT_FALSE(places.app_dir_writable);  // a folder that does not exist takes no file
  // The temporary root exists and can be written, unlike usr/bin beneath it.
  EXPECT_TRUE(default_table_places(root.path()).app_dir_writable);
}

#ifdef _WIN32
// A standard user may not create files under Program Files, though its folders' attributes say
// they may be written (and under wine anyone may): a program there is an installed one.
TEST(DefaultTable, ProgramsUnderProgramFilesAreInstalled) {
  const QString program_files = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles"));
  ASSERT_FALSE(program_files.isEmpty());
  const struct {
    QString folder;
    bool installed;
  } cases[] = {
      {program_files + "/KTX37/bin", true},
      {program_files, true},
      {QDir::toNativeSeparators(program_files.toUpper() + "/KTX37"), true},
      {program_files + "/KTX37/../KTX37", true},
      {program_files + " Tools/KTX37", false},
      {QDir::rootPath() + "Tools/KTX37", false},
  };
  // The comparison ignores case and separators and resolves "..", while a sibling whose name
  // merely starts the same ("Program Files Tools") is not inside.
  for (const auto& c : cases)
    EXPECT_EQ(platform::in_installed_programs_folder(c.folder), c.installed) << c.folder.toStdString();

  QTemporaryDir app(program_files + "/ktx37-test-XXXXXX");
  if (!app.isValid()) GTEST_SKIP() << "this user may not create folders in Program Files";
  // The folder's attributes say it can be written, yet the program must still count as installed.
  ASSERT_TRUE(QFileInfo(app.path()).isWritable());
  EXPECT_FALSE(default_table_places(app.path()).app_dir_writable);
  EXPECT_EQ(dialog_start_dir(app.filePath("a.tbl")),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
#endif

// A file whose folder exists starts the dialog in that folder; a missing folder falls back to the
// Documents location.
TEST(DefaultTable, DialogsStartWhereTheUserMayWrite) {
  QTemporaryDir root;
  EXPECT_EQ(dialog_start_dir(root.filePath("a.tbl")), root.path());
  EXPECT_EQ(dialog_start_dir(root.filePath("gone/a.tbl")),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace ktx37::test
