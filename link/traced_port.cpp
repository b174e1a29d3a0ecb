#include "link/traced_port.h"

namespace ktx37 {

bool TracedPort::send(const Bytes& block) {
  const Micros at = trace_.elapsed();  // when the block set out
  if (!port_->send(block)) return false;
  trace_.block(*port_, LineDirection::Sent, block, at);
  return true;
}

bool TracedPort::clear() {
  // Junk after the port opened or bytes after a reply taken early: support wants to see them.
  if (port_->is_open()) {
    const auto dropped = port_->read_all();
    if (dropped && !dropped->empty()) trace_.block(*port_, LineDirection::Discarded, *dropped, trace_.elapsed());
  }
  return port_->clear();
}

std::optional<Bytes> TracedPort::read_all() {
  auto block = port_->read_all();
  if (block && !block->empty()) trace_.block(*port_, LineDirection::Received, *block, trace_.elapsed());
  return block;
}

}  // namespace ktx37
