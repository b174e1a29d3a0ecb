/*
 * Builds the end-to-end rig: a Qt core application made once per process, boards that start
 * serving as soon as they are added, and a dialog that joins the real link kit to a board link and
 * a session.
 */
#include "tests/link/pty_rig.h"

#include <QCoreApplication>

namespace ktx37::test {

void ensure_core_app() {
  static int argc = 1;
  static char name[] = "link_tests";
  static char* argv[] = {name, nullptr};
  // An application is made only when none exists yet; the statics keep argc and argv alive for as
  // long as QCoreApplication uses them.
  static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)app;
}

PtyBoard& PtyBoards::add(const Table& eeprom, BoardBehaviour behaviour) {
  boards_.push_back(std::make_unique<PtyBoard>(eeprom, behaviour));
  boards_.back()->start();
  return *boards_.back();
}

std::vector<std::string> PtyBoards::devices() const {
  std::vector<std::string> paths;
  for (const auto& board : boards_) paths.push_back(board->device());
  return paths;
}

std::string PtyBoards::port_list() const {
  std::string list;
  // Paths are joined with ':' and no separator comes before the first, so two boards give "a:b".
  for (const auto& path : devices()) list += (list.empty() ? "" : ":") + path;
  return list;
}

// Members are built in declaration order, so kit and view exist before link and session take
// references to them.
PtyDialog::PtyDialog(LinkKit link_kit, const Table& working)
    : kit(std::move(link_kit)),
      host(working),
      link(*kit.port, *kit.clock, *kit.pump, view, view),
      session(link, host, view),
      start(kit.clock->now()) {}

}  // namespace ktx37::test
