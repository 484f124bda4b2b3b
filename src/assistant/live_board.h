// The assistant never acts on an old picture. The game changes under it (a
// new round, a reshuffle, the player's own clicks, clicks it did not act
// on), so before F1 and before every auto-run tick the bound window is
// captured again and held against the model, and when a run finds no pair
// the game's settled picture is checked before the run reports its end. A
// game that no longer shows the model's board is read again, as Home reads
// it, and the run goes on from that board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/platform.h"
#include "board/board.h"
#include "board/recognition.h"
#include "solver/eliminate.h"

namespace marlovex {

// How long the picture of a game that is still drawing is waited for: it has
// settled when two captures this far apart are equal. The game handles a
// burst of posted clicks within a few frames; half a second covers a
// redraw of the whole board with room to spare, and is short enough that
// waiting for it is not felt.
inline constexpr std::int32_t kSettleStepMs = 25;
inline constexpr std::int32_t kSettleLimitMs = 500;

// Reads that find the game showing just what it showed at the read before
// (so nothing clicked in between took effect) before a run gives up: the
// first pair is then clicked twice with no effect.
inline constexpr int kUnansweredReadLimit = 2;

enum class LookResult {
  kAsModel,      // the game shows the model's board: act on it
  kReread,       // the game had changed; the model is its board now, re-planned
  kStop,         // act on nothing: state.status says why
  kInterrupted,  // a key handled during a wait took over; the state is the key's
};

// Whether the key or tick that looked goes on to act on the model.
constexpr bool Acts(LookResult look) {
  return look == LookResult::kAsModel || look == LookResult::kReread;
}

// The plan for a board read afresh: nothing while planning is off, so the
// step takes the fixed order.
std::vector<RemovedPair> PlanFor(bool planning, const Board& board);

// Before acting: one capture of the bound window, held against the model.
// Removals still pending count as the model's board. A changed board is
// read again (see ReadAgain).
LookResult LookBeforeActing(AssistantState& state, Platform& platform);

// When a run found no pair: waits (events flowing) until the game's picture
// settles, then kAsModel when it is exactly the model's board, so the run
// may end and report it; else the board read again. `key_serial` is
// state.key_serial as the run's step began: a key handled since then has
// taken over.
LookResult CheckRunEnd(AssistantState& state, Platform& platform, std::uint32_t key_serial);

}  // namespace marlovex
