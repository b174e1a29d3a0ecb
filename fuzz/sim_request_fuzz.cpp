// Any bytes arriving at the simulated board: the frame splitter picks requests out of them
// and the board answers each, behaving well or badly as the first byte says.
#include <cstddef>
#include <cstdint>

#include "sim/sim_board.h"
#include "tests/link/fake_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ktx37::BoardBehaviour behaviour;
  behaviour.bad_checksum = data[0] & 1;
  behaviour.short_reply = data[0] & 2;
  behaviour.wrong_ack = data[0] & 4;
  ktx37::SimBoard board(ktx37::test::patterned_table(), behaviour);
  ktx37::FrameSplitter splitter;
  for (std::size_t i = 1; i < size; ++i) {
    if (const auto request = splitter.push(data[i])) board.answer(*request);
  }
  return 0;
}
