#pragma once
// End-to-end rigs: simulated boards on pseudo-terminals, reached through the real serial
// port, clock and event pump.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/board_link.h"
#include "link/link_kit.h"
#include "link/program_session.h"
#include "sim/pty_board.h"
#include "tests/link/fake_link.h"

namespace ktx37::test {

// The Qt application that the serial ports need, made once for the whole test program.
void ensure_core_app();

// Boards on pseudo-terminals, serving in threads of their own.
class PtyBoards {
 public:
  PtyBoard& add(const Table& eeprom, BoardBehaviour behaviour = {});
  PtyBoard& operator[](std::size_t i) { return *boards_.at(i); }
  std::vector<std::string> devices() const;
  // The devices joined with ':', as KTX37_PORTS takes them.
  std::string port_list() const;

 private:
  std::vector<std::unique_ptr<PtyBoard>> boards_;
};

// A test with boards on pseudo-terminals and the Qt application their ports need.
class PtyBoardsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_core_app(); }
  static BoardBehaviour silent() {
    BoardBehaviour b;
    b.silent = true;
    return b;
  }
  PtyBoards boards;
};

// One programming dialog on real ports: the link kit, a recording view and a host.
struct PtyDialog {
  PtyDialog(LinkKit kit, const Table& working);
  Micros elapsed() { return kit.clock->now() - start; }

  LinkKit kit;
  FakeView view;
  FakeHost host;
  BoardLink link;
  ProgramSession session;
  Micros start;
};

}  // namespace ktx37::test
