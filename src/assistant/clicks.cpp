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

void ClickPair(MessagePoster& poster, WindowHandle game, RemovedPair pair) {
  ClickCells(poster, game, {pair.first, pair.second});
}

void ClickCells(MessagePoster& poster, WindowHandle game, const std::vector<CellPos>& cells) {
  for (const CellPos cell : cells) {
    const PixelPoint at = ClickPoint(cell);
    PostLeftClick(poster, game, at.x, at.y);
  }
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
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = before.at(k).type;
    if (t != kBlank && t != kind) return {PosOf(k), pair.first, pair.second};
  }
  return plain;  // every tile is of the selection's kind: nothing moves it
}

}  // namespace marlovex
