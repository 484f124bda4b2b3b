#include "assistant/kept_pictures.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "assistant/log_events.h"
#include "board/geometry.h"
#include "board/live_check.h"
#include "image/image.h"

namespace marlovex {
namespace {

constexpr std::size_t kNumberDigits = 6;

std::string Numbered(std::uint32_t number, KeepReason reason) {
  char digits[16] = {};
  std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(number % 1000000));
  return std::string(digits) + "-" + std::string(KeepReasonCode(reason));
}

// The model's types in the grid format: 11 lines of 19 numbers.
std::string GridText(const Board& model) {
  std::string text;
  for (std::int32_t row = 1; row <= kRows; ++row) {
    for (std::int32_t col = 1; col <= kColumns; ++col) {
      if (col > 1) text += ' ';
      text += std::to_string(model.at(CellPos{col, row}).type);
    }
    text += '\n';
  }
  return text;
}

// The model's cell pictures laid where a capture has its cells, on a
// picture the capture's size (the smallest that holds the board when there
// is no capture).
std::string ModelPicture(const Board& model, const Image& capture) {
  Image out;
  const bool sized = capture.width() > 0;
  out.Create(sized ? capture.width() : kBoardArea.x + kBoardArea.width,
             sized ? capture.height() : kBoardArea.y + kBoardArea.height, 24);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const CellPos p = PosOf(k);
    Image cell;
    if (cell.Load(model.at(k).image) != BmpError::kNone) continue;
    const PixelRect rect = CaptureRect(p);
    for (std::int32_t y = 0; y < cell.height(); ++y) {
      for (std::int32_t x = 0; x < cell.width(); ++x) {
        out.SetPixel(rect.x + x, rect.y + y, cell.pixel(x, y));
      }
    }
  }
  return std::move(out).Serialize();
}

std::string DoubtsText(const BoardSummary& read) {
  std::string text;
  for (const Doubt doubt : kAllDoubts) {
    if (!read.Has(doubt)) continue;
    if (!text.empty()) text += ',';
    text += DoubtCode(doubt);
  }
  return text.empty() ? "-" : text;
}

// What the set says of itself: why, when, and the read and the look made
// of the capture, in the words the run log uses.
std::string InfoText(const KeptSet& set, const Image& capture) {
  std::string text = "reason " + std::string(KeepReasonCode(set.reason)) + "\n";
  text += "time " + std::to_string(set.ms) + "\n";
  text +=
      "read tiles=" + std::to_string(set.read.tiles) + " kinds=" + std::to_string(set.read.kinds) +
      " plausible=" + (set.read.Plausible() ? "1" : "0") + " doubts=" + DoubtsText(set.read) + "\n";
  const LiveComparison seen = CompareWithModel(set.model, set.blank, capture);
  text += "look " + std::string(VerdictCode(seen.verdict));
  for (const LookCount& count : LookCounts(seen)) {
    text += ' ';
    text += count.name;
    text += '=';
    text += std::to_string(count.cells);
  }
  text += "\n";
  if (!set.facts.empty()) text += set.facts + "\n";
  if (!set.decision.empty()) text += set.decision + "\n";
  return text;
}

}  // namespace

std::string_view KeepReasonCode(KeepReason reason) {
  switch (reason) {
    case KeepReason::kDoubtfulRead:
      return "doubtful-read";
    case KeepReason::kNoResponse:
      return "no-response";
    case KeepReason::kUnlikeModel:
      return "unlike-model";
  }
  return "doubtful-read";
}

void KeptPictures::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) {
    pending_.clear();
    next_read_asked_ = false;
  }
}

void KeptPictures::Keep(KeptSet set) {
  if (!enabled_) return;
  // Written every second, so more than a full store waiting means the disk
  // is failing; the newest are the ones worth keeping.
  if (pending_.size() >= kKeptSetLimit) pending_.erase(pending_.begin());
  pending_.push_back(std::move(set));
}

std::vector<KeptFile> KeptSetFiles(const KeptSet& set, std::uint32_t number) {
  Image capture;
  if (capture.Load(set.capture) != BmpError::kNone) capture = Image{};
  const std::string stem = Numbered(number, set.reason);
  std::vector<KeptFile> files;
  files.push_back({stem + ".txt", InfoText(set, capture)});
  files.push_back({stem + "-model.txt", GridText(set.model)});
  files.push_back({stem + "-blank.bmp", set.blank});
  files.push_back({stem + "-model.bmp", ModelPicture(set.model, capture)});
  files.push_back({stem + ".bmp", set.capture});
  return files;
}

std::optional<std::uint32_t> KeptSetNumber(std::string_view name) {
  if (name.size() < kNumberDigits + 2 || name[kNumberDigits] != '-') return std::nullopt;
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < kNumberDigits; ++i) {
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    number = number * 10 + static_cast<std::uint32_t>(name[i] - '0');
  }
  const std::string_view rest = name.substr(kNumberDigits + 1);
  for (const KeepReason reason :
       {KeepReason::kDoubtfulRead, KeepReason::kNoResponse, KeepReason::kUnlikeModel}) {
    if (rest.starts_with(KeepReasonCode(reason))) return number;
  }
  return std::nullopt;
}

std::vector<std::string> KeptFilesToRemove(const std::vector<FileOnDisk>& files) {
  // Newest set first.
  std::map<std::uint32_t, std::vector<const FileOnDisk*>, std::greater<>> sets;
  for (const FileOnDisk& file : files) {
    if (const auto number = KeptSetNumber(file.name)) sets[*number].push_back(&file);
  }
  std::vector<std::string> remove;
  std::uint64_t bytes = 0;
  std::size_t kept = 0;
  for (const auto& [number, set] : sets) {
    std::uint64_t size = 0;
    for (const FileOnDisk* file : set) size += file->size;
    const bool fits = kept < kKeptSetLimit && (kept == 0 || bytes + size <= kKeptBytesLimit);
    if (fits) {
      ++kept;
      bytes += size;
      continue;
    }
    for (const FileOnDisk* file : set) remove.push_back(file->name);
    // Once one set goes, every older one goes too: the sets kept are
    // always the newest in a row.
    kept = kKeptSetLimit;
  }
  return remove;
}

std::uint32_t NextKeptSetNumber(const std::vector<FileOnDisk>& files) {
  std::uint32_t next = 1;
  for (const FileOnDisk& file : files) {
    if (const auto number = KeptSetNumber(file.name)) next = std::max(next, *number + 1);
  }
  return next;
}

}  // namespace marlovex
