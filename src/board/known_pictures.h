// The tile pictures the game has shown this round. A game deals its tiles
// from one set of pictures, so once a round has been read, any cell picture
// the game draws is one of three things: a tile of that set (perhaps wearing
// the frame the game puts on the selected tile), an empty cell, or something
// the game is drawing for a moment (a link's path, a tile fading out). Only
// the first two are board; the third is never taken for a tile.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/stretched_kinds.h"

namespace marlovex {

class KnownPictures {
 public:
  // Every tile picture of `board`, the pictures of cells the model has
  // emptied included (they were tiles of this round).
  static KnownPictures FromBoard(const Board& board, const CellImage& blank);

  void Clear() {
    pictures_.clear();
    details_.of.clear();
  }
  // Adds a tile picture; an empty one is no picture and is left out.
  void Add(const CellImage& picture);
  // Adds every tile picture of `board`, as FromBoard takes them.
  void AddBoard(const Board& board, const CellImage& blank);

  bool Contains(const CellImage& picture) const { return pictures_.count(picture) != 0; }
  // The known picture equal to `picture`, if any.
  const CellImage* Find(const CellImage& picture) const {
    const auto found = pictures_.find(picture);
    return found == pictures_.end() ? nullptr : &*found;
  }
  // The first known picture `match` holds for, if any.
  template <typename Match>
  const CellImage* FindIf(const Match& match) const {
    for (const CellImage& tile : pictures_) {
      if (match(tile)) return &tile;
    }
    return nullptr;
  }
  // A known picture of the tile `picture` shows, read back from a picture
  // the system stretched: at any phase, by its local detail (CellDetail).
  const CellImage* Resembling(const CellImage& picture) const;
  bool empty() const { return pictures_.empty(); }
  std::size_t size() const { return pictures_.size(); }

  // The known picture that `picture` shows under a selection frame, if any.
  const CellImage* Unframed(const CellImage& picture) const;

 private:
  std::unordered_set<CellImage> pictures_;
  // The local detail of each picture, made when a stretched picture is
  // first looked up and dropped whenever the pictures change. It points
  // into the set it was made from, so a copy starts without it.
  struct Details {
    Details() = default;
    Details(const Details&) {}
    Details& operator=(const Details&) {
      of.clear();
      return *this;
    }
    std::vector<std::pair<const CellImage*, CellDetail>> of;
  };
  mutable Details details_;
};

// Whether `shown` is `tile` wearing a selection frame: an outermost ring of
// the cell, one to three pixels wide, all of one colour that the tile's own
// ring is not wholly, round exactly the tile's own pixels. That is how games
// of this kind frame the tile they hold selected (a ring of one bright
// colour, the picture untouched inside it); a link line or a fading tile
// changes the middle of the cell, so neither is ever taken for a frame.
// Both must be serialized 26 x 30, 24-bit cell pictures.
bool ShowsFramed(const CellImage& shown, const CellImage& tile);

// The colour of a cell picture's top-left pixel (0xRRGGBB), where a frame
// has its colour; nothing for what is no cell picture.
std::optional<std::uint32_t> CornerColour(const CellImage& picture);

}  // namespace marlovex
