/*
 * Builds every window of the programmer once, shows it, and lists each as a TourStop for the
 * checks that walk them. The constructor starts the form fixture first, then creates each further
 * window, shows it, records a stop and moves ownership into Parts::windows, so the raw pointers in
 * the stops stay valid for as long as the tour lives. Windows that read files get them from a
 * temporary folder held in Parts: a one-row programming record and a saved job. focusable_widgets
 * walks a window's focus chain and reduces it to the controls a user reaches by Tab.
 */
#include "window_tour.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "files/qt/local_path.h"
#include "job/job_file.h"
#include "job/make_job.h"
#include "table/qt/translated_text.h"
#include "tests/link/fake_link.h"
#include "ui/about_dialog.h"
#include "ui/calc_dialog.h"
#include "ui/form2/form2.h"
#include "ui/job/job_window.h"
#include "ui/job/plan_dialog.h"
#include "ui/record_dialog.h"

namespace ktx37::test {

namespace {
// The port takes the clock, and the pump takes the clock and the port, at construction, so the
// clock is made first; all three are then moved into one kit.
LinkKit fake_link() {
  auto clock = std::make_unique<FakeClock>();
  auto port = std::make_unique<FakePort>(*clock);
  auto pump = std::make_unique<FakePump>(*clock, *port);
  return LinkKit{std::move(port), std::move(clock), std::move(pump)};
}

// One header line and one data line, each ended by CR LF, written as they stand to the file that
// frmRecord opens.
constexpr const char* kRecord =
    "time,program,command,port,outcome,capcodes.1.capcode,capcodes.1.enabled,backup\r\n"
    "2026-12-13T09:00:00+01:00,ktx37prog,write,/dev/ttyUSB0,OK,1000,true,\r\n";
}  // namespace

// Members are destroyed in reverse order, so the windows (declared last) go first, before the
// record, choosers, messenger and folder that they hold references or pointers to.
struct WindowTour::Parts {
  FormFixture form;
  QTemporaryDir dir;
  ScriptedMessenger messenger;
  ScriptedChooser lists, jobs;
  std::unique_ptr<ProgrammingRecord> record;
  std::vector<std::unique_ptr<QWidget>> windows;
};

WindowTour::WindowTour() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  p.form.start();
  // Form1 belongs to the fixture, so it gets a stop but is not added to windows.
  stops_.push_back({QStringLiteral("Form1"), &p.form.form(), true});

  // The window is shown before its pointer is stored; moving the unique_ptr afterwards does not
  // move the widget, so the stored pointer stays good.
  auto add = [&](const QString& name, std::unique_ptr<QWidget> window, bool fixed) {
    window->show();
    stops_.push_back({name, window.get(), fixed});
    p.windows.push_back(std::move(window));
  };
  // The calculator opens with the 1st capcode text 0001000 and an increase step of 8.
  add(QStringLiteral("frmCaculate"), std::make_unique<CalcDialog>(p.messenger, QStringLiteral("0001000"), 8), true);
  add(QStringLiteral("frmAbout"), std::make_unique<AboutDialog>(), true);

  // The programming dialog as a series write shows it: both capcode labels and both buttons.
  auto form2 = std::make_unique<Form2>(nullptr, p.messenger, fake_link());
  // findChild returns null for a name it cannot find, so these lines rely on Form2 having created
  // children with exactly these names.
  for (const char* name : {"lblAuto1", "lblAuto2"}) form2->findChild<QLabel*>(name)->show();
  for (const char* name : {"cmdWrite", "cmdExit"}) form2->findChild<QPushButton*>(name)->show();
  // The longest status text that a run shows, as the dialog shows it.
  form2->findChild<QLabel*>("Label1")->setText(translated_text("Message", kStatusVerify));
  add(QStringLiteral("Form2"), std::move(form2), true);

  const QString record = p.dir.filePath(QStringLiteral("programming-record.csv"));
  QFile file(record);
  // If the file cannot be opened nothing is written, and the record dialog is built on a missing
  // file.
  if (file.open(QIODevice::WriteOnly)) file.write(kRecord);
  file.close();
  add(QStringLiteral("frmRecord"), std::make_unique<RecordDialog>(record, [](const QString&) {}), false);
  add(QStringLiteral("frmPlan"), std::make_unique<PlanDialog>(nullptr, 1000), false);

  // The job window with a job of three pagers open.
  p.record = std::make_unique<ProgrammingRecord>(local_path(p.dir.filePath(QStringLiteral("record.csv"))), p.messenger);
  const std::filesystem::path job_path = local_path(p.dir.filePath(QStringLiteral("ward3.ktxjob")));
  // The job is saved to disk first, so open_job_file reads it back through the same path a user's
  // file would take.
  save_job_file(job_path, job_from_plan(Plan{1000, 8, 3}, JobHead{"ward3", "2026-12-13T09:00:00+01:00",
                                                                  "plan 1000 +8 x3", blank_table()}));
  JobWindowParts parts;
  parts.messenger = &p.messenger;
  parts.lists = &p.lists;
  parts.jobs = &p.jobs;
  // Each call makes a new fake link, so every link the job window asks for has its own clock, port
  // and pump.
  parts.make_link = [] { return fake_link(); };
  parts.record = p.record.get();
  parts.me = {"operator", "bench1", "2026-12-13T09:00:00+01:00"};
  auto job = std::make_unique<JobWindow>(nullptr, std::move(parts), blank_table());
  job->open_job_file(job_path);
  add(QStringLiteral("frmJob"), std::move(job), false);
}

WindowTour::~WindowTour() = default;

std::vector<QWidget*> focusable_widgets(QWidget* window) {
  std::vector<QWidget*> found;
  const auto takes_focus = [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; };
  // Starts at the window's successor and stops on coming back round to the window or on a null
  // link. The chain can pass through widgets of other windows, which the ancestor test drops.
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!takes_focus(w) || !window->isAncestorOf(w)) continue;
    // A box of buttons hands the focus on to its buttons.
    const auto children = w->findChildren<QWidget*>();
    // A widget with focusable children is skipped unless it has a focus proxy; its children are
    // reached later in the chain.
    if (std::any_of(children.begin(), children.end(), takes_focus) && !w->focusProxy()) continue;
    // The edit box inside a spin box or an editable list stands for its owner.
    QWidget* parent = w->parentWidget();
    // For example, when the chain holds a spin box's inner line edit, the spin box is listed in
    // its place, and the find below keeps it from being listed twice.
    const bool inside = qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent);
    QWidget* owner = inside ? parent : w;
    if (std::find(found.begin(), found.end(), owner) == found.end()) found.push_back(owner);
  }
  return found;
}

}  // namespace ktx37::test
