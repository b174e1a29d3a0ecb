#include "form_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QTest>

namespace ktx37::test {

namespace {
// Qt's offscreen platform on Windows knows no font of the system. The window's faces come from
// the folders in KTX37_TEST_FONTS instead, as on Linux: Debian's faces with the metrics of Arial
// and Courier New, and a plain sans for the rest.
void load_test_fonts() {
#ifdef _WIN32
  // Function-local static, so the font folders are scanned only the first time a fixture is built
  // in the process.
  static bool loaded = false;
  // Unless the platform is offscreen, nothing is loaded and loaded stays false.
  if (loaded || QGuiApplication::platformName() != QLatin1String("offscreen")) return;
  loaded = true;
  // Folders are separated by semicolons and empty pieces are dropped. An unset variable gives no
  // folders, so only the substitutions below take effect.
  for (const QString& folder : qEnvironmentVariable("KTX37_TEST_FONTS").split(';', Qt::SkipEmptyParts)) {
    const QDir dir(folder);
    // Only .otf and .ttf files are registered. A folder that does not exist yields an empty list.
    for (const QString& file : dir.entryList({"*.otf", "*.ttf"}, QDir::Files))
      QFontDatabase::addApplicationFont(dir.filePath(file));
  }
  // Maps the face names the window asks for onto the registered faces, so measured layouts come
  // from the loaded files.
  QFont::insertSubstitution("Arial", "Nimbus Sans");
  QFont::insertSubstitution("Courier New", "Nimbus Mono PS");
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans"});
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans"});
#endif
}
}  // namespace

// The text of each recorded message, in the order said; kind, icon and details are dropped.
QStringList ScriptedMessenger::texts() const {
  QStringList out;
  for (const Said& s : said) out << s.text;
  return out;
}

// Every question is recorded before it is answered, with empty details. Queued answers are used
// front to back. Once the queue is empty, a guarded question gets false whatever default_answer
// is, and any other kind gets default_answer. Example: answers {true} and two yes/no questions
// give true, then default_answer.
bool ScriptedMessenger::ask(Said::Kind kind, const std::string& text, MsgIcon icon) {
  said.push_back({kind, QString::fromStdString(text), icon, {}});
  if (answers.empty()) return kind != Said::Guarded && default_answer;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

// shown counts every dialog, cancelled ones included, and last_start_dir keeps the most recent
// folder. An empty queue returns an empty QString, the cancelled answer.
QString ScriptedChooser::next(std::deque<QString>& paths, const QString& start_dir) {
  ++shown;
  last_start_dir = start_dir;
  if (paths.empty()) return {};
  QString path = paths.front();
  paths.pop_front();
  return path;
}

// Fonts are in place before any window is built, so the first window already lays out with them.
FormFixture::FormFixture() { load_test_fonts(); }

// The old window is destroyed before the new one is built, so two windows never exist at once. The
// messenger, chooser and runs keep their records across restarts.
void FormFixture::start() {
  form_.reset();
  form_ = std::make_unique<Form1>(messenger, chooser);
  // Form1 keeps its own board probe unless a test set one.
  if (probe) form_->set_board_probe(probe);
  // Records the mode instead of starting a pager run.
  form_->set_pager_runner([this](PagerMode mode) { runs.push_back(mode); });
  // Explicit places decide where default.tbl is looked for. Otherwise the temporary folder is
  // loaded as the program folder.
  if (places)
    form_->load(*places);
  else
    form_->load(dir.path());
  form_->show();
  form_->activateWindow();
  // A failing QVERIFY here returns from start() only; the calling test goes on unless it checks
  // for failure.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Names are built from the number, for example chkCtl_3. A number with no such widget yields
// nullptr.
QCheckBox* FormFixture::chk(int index) const { return find<QCheckBox>(QStringLiteral("chkCtl_%1").arg(index)); }
QComboBox* FormFixture::list(const char* name) const { return find<QComboBox>(QString::fromLatin1(name)); }
QLineEdit* FormFixture::box(const char* name) const { return find<QLineEdit>(QString::fromLatin1(name)); }
QLineEdit* FormFixture::addr(int slot) const { return find<QLineEdit>(QStringLiteral("txtAddr_%1").arg(slot)); }
QLineEdit* FormFixture::len(int box) const { return find<QLineEdit>(QStringLiteral("txtMusicLen_%1").arg(box)); }
QComboBox* FormFixture::music(int list) const { return find<QComboBox>(QStringLiteral("cboMusicType_%1").arg(list)); }
QLabel* FormFixture::label(const char* name) const { return find<QLabel>(QString::fromLatin1(name)); }
QWidget* FormFixture::background() const { return find<QWidget>(QStringLiteral("picTabBack")); }

// A widget on either page is judged against its page, so it counts as shown even while the other
// page is in front. Any other widget is judged against the window. Both pages must exist.
bool FormFixture::shown(const QWidget* w) const {
  for (const char* page : {"picSet1", "picSet3"}) {
    const QWidget* p = find<QWidget>(QString::fromLatin1(page));
    if (p->isAncestorOf(w)) return w->isVisibleTo(p);
  }
  return w->isVisibleTo(form_.get());
}

void FormFixture::focus(QWidget* w) {
  // A mouse reason mimics a click. processEvents delivers the focus-out and focus-in events now,
  // so the handlers of the box being left run before the test's next step.
  w->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
}

// Moving focus to the background gives the last edited box its focus-out.
void FormFixture::leave() { focus(background()); }

// Focus comes first, so focus-in handlers run before the box is emptied. keyClicks then sends one
// key event per character, as typing does.
void FormFixture::type(QLineEdit* w, const QString& text) {
  focus(w);
  w->clear();
  QTest::keyClicks(w, text);
}

// If the file cannot be opened the test fails and nothing is written.
void write_bytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// A missing or unreadable file gives an empty vector, which compares unequal to any expected
// non-empty content.
std::vector<std::uint8_t> read_bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return {data.begin(), data.end()};
}

// Each value is cast to one byte, so a band of 300 is stored as 44.
std::vector<std::uint8_t> file_bytes(const Table& tbl, int band, int mutl) {
  std::vector<std::uint8_t> bytes(tbl.begin(), tbl.end());
  bytes.push_back(static_cast<std::uint8_t>(band));
  bytes.push_back(static_cast<std::uint8_t>(mutl));
  return bytes;
}

}  // namespace ktx37::test
