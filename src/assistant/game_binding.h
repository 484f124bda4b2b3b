// Which window the board belongs to. Home reads the first window carrying
// the game's title that holds a plausible board, and the board is bound to
// it: F1, F2 and the auto-run click only there. Titles like the game's are
// common (a browser tab, a text file, a second game), so a window that
// merely matches is never clicked on the strength of the title alone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "board/plausibility.h"
#include "board/recognition.h"
#include "gamewin/capture_way.h"
#include "gamewin/snapshot.h"
#include "gamewin/window_handle.h"
#include "gamewin/window_locator.h"
#include "image/image.h"
#include "image/resample.h"

namespace marlovex {

// The outer size a window needs for every capture rectangle to lie inside
// it: 598 x 565.
inline constexpr std::int32_t kBoardWindowMinWidth =
    CaptureRect({kColumns, kRows}).x + CaptureRect({kColumns, kRows}).width;
inline constexpr std::int32_t kBoardWindowMinHeight =
    CaptureRect({kColumns, kRows}).y + CaptureRect({kColumns, kRows}).height;

// Not minimised and large enough to hold the board: a window worth reading.
bool CanHoldBoard(const WindowEntry& window);

struct GameBinding {
  // The window the board was read from; none when Home read none.
  std::optional<WindowHandle> window;
  // The matching windows above it that Home looked at and did not take.
  std::vector<WindowHandle> passed_over;
};

enum class HomeOutcome {
  kRead,       // a board was read, plausible or not
  kNoGame,     // no window carries the title
  kMinimised,  // none could be read, and one of them is minimised
  kTooSmall,   // none could be read: every one is too small for the board
};

struct HomeRead {
  HomeOutcome outcome = HomeOutcome::kNoGame;
  ReadResult read;  // what the read found, for kRead
  // For kRead: the way of capture kept for the window read, what each way
  // gave, and the stretch of the picture read.
  std::optional<CaptureWay> way;
  std::vector<WayOutcome> tried;
  PictureStretch stretch;
};

// Home: reads `candidates` (matching windows, topmost first) in order and
// binds the board to the first whose read is plausible. Windows that cannot
// hold the board are never read. When no read is plausible, the board is
// read from the first window that can hold it, as the only one would be.
// When none can, the board becomes blank and nothing is bound. Each window
// is read the way of capture it proves best at (capture_choice.h), its blank
// picture forgotten where it was read at another stretch than
// `blank_stretch`, and later pictures of the bound window are taken that way.
HomeRead ReadGame(Board& board, RecognitionState& recognition, SnapshotSource& snapshots,
                  const std::vector<WindowEntry>& candidates, GameBinding& binding,
                  PictureStretch blank_stretch = {});

// F1 and F2: the window to click, which is the bound one if it is still
// there and no matching window Home did not pass over lies above it;
// otherwise nothing (the game went, or another window carrying the title
// came since Home and might be the one the user means).
std::optional<WindowEntry> PlayableWindow(const GameBinding& binding,
                                          const std::vector<WindowEntry>& candidates);

}  // namespace marlovex
