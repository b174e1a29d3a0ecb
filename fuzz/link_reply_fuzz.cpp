// The board link's checks of the probe reply, the read replies and the write
// acknowledgements, against a scripted port. The input picks the run and, request by
// request, what comes back: the board's true answer, that answer cut short or with one byte
// changed, or raw bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tests/link/fake_link.h"

namespace {

using namespace ktx37;

enum class Run { Probe, Read, Write, Verify, kMaxValue = Verify };
enum class Reply { True, Cut, Changed, Raw, kMaxValue = Raw };

Bytes scripted_reply(FuzzedDataProvider& in, const Bytes& truth) {
  Bytes reply = truth;
  switch (in.ConsumeEnum<Reply>()) {
    case Reply::True: break;
    case Reply::Cut: reply.resize(in.ConsumeIntegralInRange<std::size_t>(0, reply.size())); break;
    case Reply::Changed:
      if (!reply.empty()) {
        reply[in.ConsumeIntegralInRange<std::size_t>(0, reply.size() - 1)] = in.ConsumeIntegral<std::uint8_t>();
      }
      break;
    case Reply::Raw: reply = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 300)); break;
  }
  return reply;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const Run run = in.ConsumeEnum<Run>();
  auto board = std::make_shared<SimBoard>(test::patterned_table());
  test::FakeLine line;
  line.respond = [&in, board](const Bytes& request) { return scripted_reply(in, board->answer(request)); };
  if (in.ConsumeBool()) line.burst_after = Micros{in.ConsumeIntegralInRange<int>(0, 300'000)};

  test::LinkRig rig;
  rig.port.attach(1, line);
  Table table = test::blank_table();
  switch (run) {
    case Run::Probe: rig.link.where_board(); break;
    case Run::Read: rig.link.eep_readall(table, 0, kTableSize - 1); break;
    case Run::Write: rig.link.tbl_writeall(test::patterned_table(), 0, kTableSize - 1); break;
    case Run::Verify: rig.link.verify(test::patterned_table()); break;
  }
  return 0;
}
