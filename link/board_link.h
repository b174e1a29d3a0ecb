#pragma once
// The board link of the programming dialog: the probe scan that finds the board, and the
// read, write and verify runs over the port it found. One object per showing of the dialog;
// it holds comm_err, the failure flag of the last transfer.

#include <optional>
#include <vector>

#include "link/link_clock.h"
#include "link/port_report.h"
#include "link/run_view.h"
#include "link/serial_port.h"
#include "table/messenger.h"
#include "table/table.h"
#include "table/translatable.h"

namespace ktx37 {

inline constexpr const char* kStatusProbe = KTX37_TRANSLATABLE("Message", "Check Target Board");
inline constexpr const char* kStatusRead = KTX37_TRANSLATABLE("Message", "Reading Now.......");
inline constexpr const char* kStatusWrite = KTX37_TRANSLATABLE("Message", "Writing Now.......");
inline constexpr const char* kStatusVerify = KTX37_TRANSLATABLE("Message", "Verifying Now.....");

inline constexpr const char* kMsgNoBoard = KTX37_TRANSLATABLE("Message", "The Board is not responding!");
inline constexpr const char* kMsgReadError = KTX37_TRANSLATABLE("Message", "Read Error !");
inline constexpr const char* kMsgWriteError = KTX37_TRANSLATABLE("Message", "Write Error !");
inline constexpr const char* kMsgVerifyError = KTX37_TRANSLATABLE("Message", "Verify Error!");
inline constexpr const char* kMsgVerifySuccess = KTX37_TRANSLATABLE("Message", "Verify Success!");

// Fixed waits of the protocol.
inline constexpr Micros kProbeWait = 200ms;    // per port, for the probe reply
inline constexpr int kByteWaitMs = 3;          // per byte of every chunk
inline constexpr Micros kAckWait = 2000ms;     // for each write acknowledgement
inline constexpr Micros kChunkPause = 10ms;    // after each acknowledged write chunk
inline constexpr Micros kVerifyPause = 500ms;  // before the comparison
// A line is quiet once no byte has come for this long: longer than the gaps between the blocks
// in which a USB serial adapter hands over what it receives (16 ms by default).
inline constexpr Micros kQuietGap = 20ms;
// A line that never goes quiet within this long is left as it is.
inline constexpr Micros kQuietLimit = 1000ms;

class BoardLink {
 public:
  BoardLink(SerialPort& port, Clock& clock, EventPump& pump, RunView& view, Messenger& messenger)
      : port_(port), clock_(clock), pump_(pump), view_(view), messenger_(messenger) {}

  // Probes ports 1 to 16 in turn and leaves the first that answers selected; the port is
  // closed afterwards. When none answers the operator is told, with every port tried in the
  // details, and the result is false.
  bool where_board();
  // From now on where_board probes port `number` alone: a run keeps to the board it found.
  void keep_to(int number) { only_port_ = number; }
  // Sends the probe on port `number` alone and waits for the reply; leaves the port selected
  // and closed. Bytes other than the reply (the end of an answer to a run that was stopped, a
  // killed program's last read) are let pass until the line is quiet, and the probe is sent
  // again: a run starts on a quiet line, at no cost when the line is quiet already.
  PortTry probe_port(int number);
  // The ports that the last scan tried, in scan order, with what is known of their devices.
  std::vector<PortRow> last_scan() const;

  // Reads EEPROM bytes strt..stp into the same entries of read_tbl, 128 at a time, each chunk
  // taken as soon as its whole reply has arrived and passes its checksum, else at the end of
  // its pace. A failure is told ("Read Error !") and sets comm_err. True when this run succeeded.
  bool eep_readall(Table& read_tbl, int strt, int stp);
  // Writes entries strt..stp of wri_tbl, 8 at a time, each chunk acknowledged. Shows no
  // message; a failure sets comm_err. True when this run succeeded.
  bool tbl_writeall(const Table& wri_tbl, int strt, int stp);
  // Reads the whole pager back and compares it with tbl, telling the outcome. True on a match.
  bool verify(const Table& tbl);
  // What the last verify read from the pager; nullopt when its read failed.
  const std::optional<Table>& read_back() const { return read_back_; }

  // Waits at least `ms` milliseconds, letting window events run.
  void delay_ms(int ms);
  // The dialog start: the progress bar back to 0, shown before anything else happens.
  void reset_progress();

  bool comm_err() const { return comm_err_; }
  void clear_comm_err() { comm_err_ = false; }
  int progress_value() const { return progress_; }
  Messenger& messenger() { return messenger_; }

 private:
  enum class Wait { Arrived, TimedOut, PortFailed };
  // One probe on the open port; `other_bytes` tells whether bytes came that are not the
  // board's reply (the line was not quiet).
  ProbeOutcome probe_once(bool& other_bytes);
  // Discards what arrives until the line has been quiet for kQuietGap; false when it never is
  // (within kQuietLimit) or the port fails.
  bool let_line_go_quiet();
  // Waits until more than `count` bytes are waiting or `limit` has passed (time tested first).
  Wait wait_for_more_than(int count, Micros limit);
  void start_progress(int strt, int stp, ProgressColour colour, const char* status);
  // The byte-by-byte wait of one chunk: 3 ms and one progress step per byte.
  void pace_chunk(int count);
  // The same wait for the reply to a read of `count` bytes, ended early (the progress jumping
  // to the chunk's end) once the reply's bytes have arrived, begin as its reply (the read head
  // and `count` in the length byte) and pass its checksum: then true,
  // with that reply alone in `held`. Else false, with the bytes read meanwhile in `held`.
  bool pace_read_chunk(int count, Bytes& held);
  bool read_failed(bool close_port);
  bool write_failed(bool close_port);

  SerialPort& port_;
  Clock& clock_;
  EventPump& pump_;
  RunView& view_;
  Messenger& messenger_;
  bool comm_err_ = false;
  int progress_ = 0;
  std::optional<Table> read_back_;
  std::vector<PortTry> tried_;  // by the last scan
  int only_port_ = 0;           // 0: every port
};

}  // namespace ktx37
