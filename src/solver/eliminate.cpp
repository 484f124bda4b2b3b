#include "solver/eliminate.h"

#include "board/geometry.h"
#include "gamewin/mouse_click.h"
#include "solver/link.h"

namespace marlovex {

std::vector<CellPos> CollectPartners(const Board& board, CellIndex k, TileType t) {
  std::vector<CellPos> partners;
  for (CellIndex j = k + 1; j <= kCellCount; ++j) {
    if (board.at(j).type == t) partners.push_back(PosOf(j));
  }
  return partners;
}

void ClickPair(MessagePoster& poster, WindowHandle game_window, CellPos p, CellPos q) {
  const PixelPoint first = ClickPoint(p);
  const PixelPoint second = ClickPoint(q);
  PostLeftClick(poster, game_window, first.x, first.y);
  PostLeftClick(poster, game_window, second.x, second.y);
}

void RemovePair(Board& board, MessagePoster& poster, WindowHandle game_window, RemovedPair pair) {
  ClickPair(poster, game_window, pair.first, pair.second);
  board.SetType(pair.first, kBlank);
  board.SetType(pair.second, kBlank);
}

std::optional<RemovedPair> FindFirstPair(const Board& board) {
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = board.at(k).type;
    if (t == kBlank) continue;
    const CellPos p = PosOf(k);
    for (const CellPos q : CollectPartners(board, k, t)) {
      if (CanLink(board, p, q)) return RemovedPair{p, q};
    }
  }
  return std::nullopt;
}

std::optional<RemovedPair> EliminateOnePair(Board& board, WindowHandle game_window,
                                            SpeedSetting speed, StepTargets targets) {
  if (const std::optional<RemovedPair> pair = FindFirstPair(board)) {
    RemovePair(board, targets.poster, game_window, *pair);
    return pair;
  }
  targets.timer.SetPeriod(0);
  targets.events.PauseWithEvents(speed);
  return std::nullopt;
}

}  // namespace marlovex
