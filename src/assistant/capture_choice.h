// Which way of taking the game's picture the assistant keeps, and what a
// change of the game's scale during play does to what it has read. Where
// the system stretches a DPI-unaware game, some way may still give the
// game's own pixels (read exactly, with no tolerance), and which one does
// depends on the system: so Home takes a picture each way and keeps the
// first that proves itself, and every later picture of the bound game is
// taken the same way. When the game is later shown at another scale (moved
// to another monitor, the scale changed), everything read at the old one
// (the blank picture, this round's tile pictures) compares with nothing
// the game now shows, and the board is read afresh.
#pragma once

#include <optional>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/platform.h"
#include "board/board.h"
#include "board/recognition.h"
#include "gamewin/capture.h"
#include "gamewin/capture_way.h"
#include "gamewin/snapshot.h"
#include "gamewin/window_locator.h"
#include "image/image.h"
#include "image/resample.h"

namespace marlovex {

// One window read at Home, its way of capture chosen.
struct WindowRead {
  Board board;
  RecognitionState recognition;
  ReadResult result;
  // The way kept (nothing when the source offered no picture at all), what
  // each way tried gave, and how many ways were offered.
  std::optional<CaptureWay> way;
  std::vector<WayOutcome> tried;
  // The stretch of the picture read.
  PictureStretch stretch;
  // The picture read (no picture for none).
  Capture capture;
};

// Home's read of `window`: a picture taken each way `snapshots` offers, each
// read from `recognition` as it is (its blank picture forgotten for a
// picture stretched otherwise than `blank_stretch`, the stretch it was read
// at) and judged, and the read of the way ChooseCaptureWay keeps. A picture
// is at the game's own size when it has no stretch and is the window's
// own outer size; it reads plausibly when its board is plausible or only
// one tile in it is amiss (the one the game holds selected).
WindowRead ReadEachWay(SnapshotSource& snapshots, const WindowEntry& window,
                       const RecognitionState& recognition, PictureStretch blank_stretch);

// Later pictures of `window` are taken the way `read` kept. A way is kept
// only where there was a choice (the game stretched): a game shown at its
// own size is taken as its scale calls for, whatever that becomes.
void KeepWay(SnapshotSource& snapshots, WindowHandle window, const WindowRead& read);

// Whether two pictures' stretches are one scale: equal within half a
// percent, since a window of another size at one scale rounds its stretch
// a little differently.
bool SameScale(PictureStretch a, PictureStretch b);

// Whether `picture` (just taken of the game) shows it at another scale than
// the picture the model was read from, stretched by `model`. No picture
// (the window gone) is no change of scale: what became of the game is for
// the read again to say.
bool ScaleChanged(PictureStretch model, const Capture& capture);

// The game is shown at another scale than the model was read at: forgets
// the blank picture and this round's tile pictures (read at the old scale),
// chooses the way of capture again for `game` (the bound window) and keeps
// it, logs it, and returns the chosen picture for the board to be read
// afresh, as Home reads it.
Capture StartAfresh(AssistantState& state, Platform& platform, const WindowEntry& game);

}  // namespace marlovex
