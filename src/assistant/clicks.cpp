#include "assistant/clicks.h"

#include "board/geometry.h"
#include "gamewin/mouse_click.h"
#include "solver/link.h"

namespace marlovex {
namespace {

bool Links(const Board& board, CellPos a, CellPos b) {
  return IndexOf(a) < IndexOf(b) ? CanLink(board, a, b) : CanLink(board, b, a);
}

}  // namespace

PostResult ClickPair(MessagePoster& poster, WindowHandle game, RemovedPair pair) {
  return ClickCells(poster, game, {pair.first, pair.second});
}

PostResult ClickCells(MessagePoster& poster, WindowHandle game, const std::vector<CellPos>& cells) {
  for (const CellPos cell : cells) {
    const PixelPoint at = ClickPoint(cell);
    if (PostLeftClick(poster, game, at.x, at.y) == PostResult::kRefused) {
      return PostResult::kRefused;
    }
  }
  return PostResult::kPosted;
}

std::vector<CellPos> PressesForPair(const Board& before, std::optional<CellPos> selected,
                                    RemovedPair pair) {
  const std::vector<CellPos> plain{pair.first, pair.second};
  if (!selected || before.IsBlank(*selected)) return plain;
  if (*selected == pair.first) return {pair.second};
  if (*selected == pair.second) return {pair.first};
  const TileType kind = before.type(*selected);
  if (before.type(pair.first) != kind) return plain;
  const bool first_links = Links(before, *selected, pair.first);
  const bool second_links = Links(before, *selected, pair.second);
  if (!first_links) return plain;
  if (!second_links) return {pair.second, pair.first};
  // Both link with it: the first press removes it with the pair's first
  // tile. A tile of another kind is never pressed just to move the
  // selection away: the look after the burst sees what the game made of it.
  return plain;
}

}  // namespace marlovex
