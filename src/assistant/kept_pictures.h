// The pictures that decided: when a read is doubtful, a run stops because
// the game does not answer, or the check at a run's end finds the game
// unlike the model, the capture the run made is kept with the model it was
// held against, so that what the assistant saw on a player's machine can
// be looked at, and replayed, afterwards. Keeping is a move of the capture
// and a copy of the model into memory; the files are made and written
// outside the run's ticks, and only the last few sets stay on disk.
//
// A set is the files "NNNNNN-REASON" + one of:
//   ".bmp"        the capture, as marlovex-cli's board command reads it
//   "-model.bmp"  the model's cell pictures where the capture has its cells
//                 (a cleared cell keeps the tile it held)
//   "-model.txt"  the model's tile types, 11 lines of 19, as --grid reads
//   "-blank.bmp"  the picture the model takes for an empty cell
//   ".txt"        why it was kept, when, and the read and the look made of
//                 the capture, in the run log's words
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/plausibility.h"

namespace marlovex {

// At most this many sets, and this many bytes of them, stay on disk: the
// newest. A set of an 800 x 600 game is about 2.9 MB.
inline constexpr std::size_t kKeptSetLimit = 4;
inline constexpr std::uint64_t kKeptBytesLimit = 12 * 1024 * 1024;

enum class KeepReason {
  kDoubtfulRead,  // a read of the game was doubtful
  kNoResponse,    // the run stopped: the game did not answer its clicks
  kUnlikeModel,   // the run's end check found the game unlike the model
};
std::string_view KeepReasonCode(KeepReason reason);  // "doubtful-read", ...

struct KeptSet {
  KeepReason reason = KeepReason::kDoubtfulRead;
  std::int64_t ms = 0;  // on the run log's clock
  std::string capture;  // the BMP the run captured
  Board model;          // the model the capture was held against
  CellImage blank;      // the model's picture of an empty cell
  BoardSummary read;    // what the read made of the capture
  // The facts the run decided on, and its decision, in the log's words.
  std::string facts;
  std::string decision;
};

// The sets kept and not yet written; a few at most, the oldest dropped.
class KeptPictures {
 public:
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  void Keep(KeptSet set);
  // The run's end check found the game unlike the model: the read that
  // follows keeps its capture.
  void AskForNextRead() { next_read_asked_ = enabled_; }
  bool TakeAsk() { return std::exchange(next_read_asked_, false); }
  std::vector<KeptSet> TakePending() { return std::exchange(pending_, {}); }
  bool HasPending() const { return !pending_.empty(); }

 private:
  bool enabled_ = true;
  bool next_read_asked_ = false;
  std::vector<KeptSet> pending_;
};

struct KeptFile {
  std::string name;
  std::string bytes;
};

// The files of `set` as set number `number`.
std::vector<KeptFile> KeptSetFiles(const KeptSet& set, std::uint32_t number);

// A file of a set: its number; nothing for any other name.
std::optional<std::uint32_t> KeptSetNumber(std::string_view file_name);

struct FileOnDisk {
  std::string name;
  std::uint64_t size = 0;
};

// The files to delete so that the newest sets alone stay, within
// kKeptSetLimit and kKeptBytesLimit (the newest set is kept whatever its
// size). Files of other names are never named.
std::vector<std::string> KeptFilesToRemove(const std::vector<FileOnDisk>& files);

// The number for a new set: one past the highest on disk.
std::uint32_t NextKeptSetNumber(const std::vector<FileOnDisk>& files);

}  // namespace marlovex
