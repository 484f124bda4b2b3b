#include "game_board.h"

#include <algorithm>
#include <deque>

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
  return static_cast<int>(
      std::count_if(kinds_.begin(), kinds_.end(), [](TileKind k) { return k != kBlank; }));
}

// Breadth-first search over (cell, heading) with the fewest turns first: a
// straight step costs nothing and a change of heading costs one turn, so a
// deque with zero-cost steps at the front visits states in turn order.
bool GameBoard::CanLink(Cell a, Cell b) const {
  assert(OnBoard(a) && OnBoard(b) && !(a == b));
  assert(!IsBlank(a) && !IsBlank(b));

  std::array<std::array<int, kSteps.size()>, kCellCount> best{};
  for (auto& per_dir : best) per_dir.fill(kMaxTurns + 1);

  std::deque<Visit> queue;
  auto enter = [&](Cell next, int dir, int turns, bool front) {
    if (!OnBoard(next) || turns > kMaxTurns) return false;
    if (next == b) return true;
    if (!IsBlank(next)) return false;
    int& known = best[static_cast<std::size_t>(SlotOf(next))][static_cast<std::size_t>(dir)];
    if (turns >= known) return false;
    known = turns;
    if (front) {
      queue.push_front({next, dir, turns});
    } else {
      queue.push_back({next, dir, turns});
    }
    return false;
  };

  for (int dir = 0; dir < static_cast<int>(kSteps.size()); ++dir) {
    const Step s = kSteps[static_cast<std::size_t>(dir)];
    if (enter(Cell{a.col + s.dcol, a.row + s.drow}, dir, 0, false)) return true;
  }
  while (!queue.empty()) {
    const Visit v = queue.front();
    queue.pop_front();
    if (v.turns > best[static_cast<std::size_t>(SlotOf(v.cell))][static_cast<std::size_t>(v.dir)]) {
      continue;  // a cheaper visit of this state was already expanded
    }
    for (int dir = 0; dir < static_cast<int>(kSteps.size()); ++dir) {
      const Step s = kSteps[static_cast<std::size_t>(dir)];
      const Step heading = kSteps[static_cast<std::size_t>(v.dir)];
      if (s.dcol == -heading.dcol && s.drow == -heading.drow) continue;  // never double back
      const bool straight = dir == v.dir;
      const int turns = v.turns + (straight ? 0 : 1);
      if (enter(Cell{v.cell.col + s.dcol, v.cell.row + s.drow}, dir, turns, straight)) {
        return true;
      }
    }
  }
  return false;
}

PressResult GameBoard::Press(Cell c) {
  assert(OnBoard(c));
  if (IsBlank(c)) return {};
  if (selection_ && !(*selection_ == c) && At(*selection_) == At(c) && CanLink(*selection_, c)) {
    const Cell first = *selection_;
    Set(first, kBlank);
    Set(c, kBlank);
    selection_.reset();
    return {PressOutcome::kRemoved, first, c};
  }
  selection_ = c;
  return {PressOutcome::kSelected, c, c};
}

}  // namespace marlovex::practice
