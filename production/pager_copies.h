#pragma once
// The copies of pagers kept before they are written: table files (258 bytes, band and mutl as
// detect_band gives them) in one folder, named so that they sort by time and show capcode 1:
// 2026-12-12_10-31-05_1234567.tbl.

#include <filesystem>
#include <functional>
#include <string>

#include "link/run_hooks.h"
#include "production/local_time.h"
#include "table/messenger.h"
#include "table/translatable.h"

namespace ktx37 {

// Told when a copy cannot be kept, and the write does not start; %1 is the folder, %2 the reason.
inline constexpr const char* kMsgCopyRefused =
    KTX37_TRANSLATABLE("Message", "The copy of the pager cannot be kept in %1: %2. Nothing was written.");

// "2026-12-12_10-31-05_1234567.tbl"
std::string copy_file_name(const LocalTime& time, const Table& held);

class PagerCopies : public PagerCopyKeeper {
 public:
  PagerCopies(std::filesystem::path folder, std::function<LocalTime()> now, Messenger& messenger)
      : folder_(std::move(folder)), now_(std::move(now)), messenger_(messenger) {}

  // Saves the copy safely (flushed, then moved into place); a copy of the same second and
  // capcode gets "_2", "_3" ... rather than replacing it. A failure is told.
  bool keep(const Table& held) override;

  // The file of the last copy kept, handed out once: the next call gives "" until another
  // copy is kept.
  std::string take_last_file();

 private:
  std::filesystem::path folder_;
  std::function<LocalTime()> now_;
  Messenger& messenger_;
  std::string last_file_;
};

}  // namespace ktx37
