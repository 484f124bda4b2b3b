#include "game_board.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace marlovex::practice {
namespace {

constexpr int kMaxTurns = 2;

struct Step {
  int dcol;
  int drow;
};
constexpr std::array<Step, 4> kSteps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

struct Visit {
  Cell cell;
  int dir;    // index into kSteps: the way the path was heading when it entered cell
  int turns;  // turns taken to get here heading that way
};

}  // namespace

int GameBoard::TilesLeft() const {
  return static_cast<int>(std::count_if(kinds_.begin(), kinds_.end(),
                                        [](TileKind k) { return k != kBlank && k != kStone; }));
}

int GameBoard::StonesLeft() const {
  return static_cast<int>(std::count(kinds_.begin(), kinds_.end(), kStone));
}

// Breadth-first search over (cell, heading) with the fewest turns first: a
// straight step costs nothing and a change of heading costs one turn, so a
// deque with zero-cost steps at the front visits states in turn order. Each
// state remembers the one it was entered from, so the path can be drawn.
std::optional<LinkPath> GameBoard::FindLink(Cell a, Cell b) const {
  assert(OnBoard(a) && OnBoard(b) && !(a == b));
  assert(!IsBlank(a) && !IsBlank(b));

  constexpr int kDirs = static_cast<int>(kSteps.size());
  constexpr int kFromA = -1;
  auto state_of = [](Cell c, int dir) { return SlotOf(c) * kDirs + dir; };
  std::array<int, kCellCount * kDirs> best{};
  best.fill(kMaxTurns + 1);
  std::array<int, kCellCount * kDirs> entered_from{};

  std::deque<Visit> queue;
  std::optional<int> reached_b_from;  // the state b was entered from, or kFromA
  auto enter = [&](int from, Cell next, int dir, int turns, bool front) {
    if (!OnBoard(next) || turns > kMaxTurns) return false;
    if (next == b) {
      reached_b_from = from;
      return true;
    }
    if (!IsBlank(next)) return false;
    const auto state = static_cast<std::size_t>(state_of(next, dir));
    if (turns >= best[state]) return false;
    best[state] = turns;
    entered_from[state] = from;
    if (front) {
      queue.push_front({next, dir, turns});
    } else {
      queue.push_back({next, dir, turns});
    }
    return false;
  };

  bool found = false;
  for (int dir = 0; dir < kDirs && !found; ++dir) {
    const Step s = kSteps[static_cast<std::size_t>(dir)];
    found = enter(kFromA, Cell{a.col + s.dcol, a.row + s.drow}, dir, 0, false);
  }
  while (!found && !queue.empty()) {
    const Visit v = queue.front();
    queue.pop_front();
    const int here = state_of(v.cell, v.dir);
    if (v.turns > best[static_cast<std::size_t>(here)]) {
      continue;  // a cheaper visit of this state was already expanded
    }
    for (int dir = 0; dir < kDirs && !found; ++dir) {
      const Step s = kSteps[static_cast<std::size_t>(dir)];
      const Step heading = kSteps[static_cast<std::size_t>(v.dir)];
      if (s.dcol == -heading.dcol && s.drow == -heading.drow) continue;  // never double back
      const bool straight = dir == v.dir;
      const int turns = v.turns + (straight ? 0 : 1);
      found = enter(here, Cell{v.cell.col + s.dcol, v.cell.row + s.drow}, dir, turns, straight);
    }
  }
  if (!found) return std::nullopt;

  // Walked back from b, the path keeps a cell only where its heading changes.
  std::vector<Cell> cells{b};
  for (int state = *reached_b_from; state != kFromA;
       state = entered_from[static_cast<std::size_t>(state)]) {
    cells.push_back(CellOfSlot(state / kDirs));
  }
  cells.push_back(a);
  std::reverse(cells.begin(), cells.end());
  LinkPath path;
  path.points[0] = a;
  path.count = 1;
  for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
    const Cell before = cells[i - 1];
    const Cell after = cells[i + 1];
    if (before.col != after.col && before.row != after.row) {
      assert(path.count < 3);
      path.points[static_cast<std::size_t>(path.count++)] = cells[i];
    }
  }
  path.points[static_cast<std::size_t>(path.count++)] = b;
  return path;
}

PressResult GameBoard::Press(Cell c) {
  assert(OnBoard(c));
  if (IsBlank(c)) return {};
  if (IsStone(c)) return {PressOutcome::kRefused, c, c, {}};
  if (selection_ && !(*selection_ == c) && At(*selection_) == At(c)) {
    if (const std::optional<LinkPath> path = FindLink(*selection_, c)) {
      const Cell first = *selection_;
      Set(first, kBlank);
      Set(c, kBlank);
      selection_.reset();
      return {PressOutcome::kRemoved, first, c, *path};
    }
  }
  selection_ = c;
  return {PressOutcome::kSelected, c, c, {}};
}

}  // namespace marlovex::practice
