// Any byte string handed to the image loader, as a snapshot file given to the
// command-line tool or a capture the system returned, must leave it sound:
// either no image, or a picture whose every read stays inside it, that
// serializes to a file the loader takes back unchanged, and from which the
// board can be read twice (a first Home founding the blank template, a second
// one using it) with types that follow the reading rules.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "board/board.h"
#include "board/recognition.h"
#include "image/image.h"

namespace {

using marlovex::BmpError;
using marlovex::Board;
using marlovex::CellIndex;
using marlovex::Image;
using marlovex::RecognitionState;
using marlovex::TileType;

// A broken promise names its line, then aborts so the engine keeps the input.
// (A macro: clang 14 cannot build std::source_location from libstdc++.)
void Fail(const char* condition, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, line, condition);
  std::abort();
}
#define REQUIRE(condition) ((condition) ? void() : Fail(#condition, __LINE__))

// Every picture checked in full would make large ones slow to fuzz; a grid
// of at most 64 x 64 sample points still meets every row and column kind
// (first, last, padding neighbours) once the sides are small.
void CheckSamePixels(const Image& a, const Image& b) {
  const std::int32_t x_step = a.width() / 64 + 1;
  const std::int32_t y_step = a.height() / 64 + 1;
  for (std::int32_t y = 0; y < a.height(); y += y_step) {
    for (std::int32_t x = 0; x < a.width(); x += x_step) REQUIRE(a.pixel(x, y) == b.pixel(x, y));
    REQUIRE(a.pixel(a.width() - 1, y) == b.pixel(a.width() - 1, y));
  }
}

// Types as recognition promises them: 0 exactly for cells showing the blank
// template, otherwise equal types for equal pictures only, numbered 1, 2,
// 3, ... in order of first appearance. The template is the one kept, or, for
// a doubtful board, the one this read tried and dropped: the picture of its
// first blank cell. Only a plausible board keeps one it did not have.
void CheckTypes(const Board& board, const RecognitionState& state, const marlovex::ReadResult& read,
                bool had_template) {
  std::string_view blank = state.blank_template;
  for (CellIndex k = 1; blank.empty() && k <= marlovex::kCellCount; ++k) {
    if (board.at(k).type == marlovex::kBlank) blank = board.at(k).image;
  }
  REQUIRE(had_template || state.blank_template.empty() || marlovex::Summarise(board).Plausible());
  std::map<std::string_view, TileType> seen;  // views of the board's own pictures
  TileType next = 1;
  for (CellIndex k = 1; k <= marlovex::kCellCount; ++k) {
    const marlovex::BoardCell& cell = board.at(k);
    // Cells have the snapshot's depth: 2454 bytes for 24 bits.
    REQUIRE(!cell.image.empty() && cell.image.size() == board.at(1).image.size());
    if (!blank.empty() && cell.image == blank) {
      REQUIRE(cell.type == marlovex::kBlank);
      continue;
    }
    REQUIRE(cell.type != marlovex::kBlank);
    const auto [it, added] = seen.emplace(cell.image, next);
    if (added) ++next;
    REQUIRE(cell.type == it->second);
  }
  REQUIRE(read.last_type == next - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Image image;
  const BmpError error = image.Load(bytes);
  if (error != BmpError::kNone) {
    REQUIRE(image.depth() == -1 && image.pixel(0, 0) == 0 && image.Serialize().empty());
    return 0;
  }
  REQUIRE(image.width() >= 1 && image.height() >= 1);

  // Reads just outside the picture are 0, not out of bounds.
  REQUIRE(image.pixel(-1, 0) == 0 && image.pixel(0, -1) == 0);
  REQUIRE(image.pixel(image.width(), 0) == 0 && image.pixel(0, image.height()) == 0);
  (void)image.pixel(image.width() - 1, image.height() - 1);

  const std::string file = image.Serialize();
  Image reloaded;
  REQUIRE(reloaded.Load(file) == BmpError::kNone);
  REQUIRE(reloaded.width() == image.width() && reloaded.height() == image.height() &&
          reloaded.depth() == image.depth());
  CheckSamePixels(image, reloaded);
  REQUIRE(std::move(reloaded).Serialize() == file);

  // Two Home presses on the same picture, as the assistant makes them.
  RecognitionState state;
  Board board;
  const marlovex::ReadResult first = marlovex::ReadBoard(board, state, bytes);
  CheckTypes(board, state, first, false);
  TileType first_types[marlovex::kCellCount];
  for (CellIndex k = 1; k <= marlovex::kCellCount; ++k) first_types[k - 1] = board.at(k).type;
  const bool had_template = !state.blank_template.empty();
  const marlovex::ReadResult second = marlovex::ReadBoard(board, state, bytes);
  CheckTypes(board, state, second, had_template);
  for (CellIndex k = 1; k <= marlovex::kCellCount; ++k) {
    REQUIRE(board.at(k).type == first_types[k - 1]);
  }
  return 0;
}
