#pragma once
// A simulated board for the job window's presses: on port 1 of a fresh fake link for every press.

#include <functional>
#include <memory>

#include "link/link_kit.h"
#include "tests/link/fake_link.h"

namespace ktx37::test {

struct BoardSide {
  explicit BoardSide(const Table& eeprom = blank_table()) : board(std::make_shared<SimBoard>(eeprom)) {}
  LinkFactory factory() {
    return [this] {
      auto clock = std::make_unique<FakeClock>();
      auto port = std::make_unique<FakePort>(*clock);
      if (present) port->attach(1, board_line(board));
      auto pump = std::make_unique<FakePump>(*clock, *port);
      pump->on_events = [this] {
        if (on_events) on_events();
      };
      return LinkKit{std::move(port), std::move(clock), std::move(pump)};
    };
  }
  std::shared_ptr<SimBoard> board;
  bool present = true;
  std::function<void()> on_events;  // while a press waits on the board
};

}  // namespace ktx37::test
