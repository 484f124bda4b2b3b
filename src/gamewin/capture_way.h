// The ways a picture of the game window can be taken, and which of them the
// assistant keeps for the game it plays. Where the system shows a
// DPI-unaware game stretched, the ways give different pictures: some the
// game's own pixels, which read exactly, some the stretched copy, which
// reads only within a tolerance, some nothing useful at all (a black
// picture, or the top-left part of the stretched one). Which is which
// depends on the system, so Home takes a picture each way and keeps the
// first that proves itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace marlovex {

enum class CaptureWay : std::uint8_t {
  // GetWindowDC and BitBlt with the thread in the window's DPI awareness
  // context, at the size the window sees itself: the game's own pixels
  // where the system virtualises the copy for that context.
  kGameContext,
  // PrintWindow with PW_RENDERFULLCONTENT into a bitmap of that size: the
  // window's composed surface, or the window asked to draw itself, at its
  // own size.
  kPrintWindow,
  // GetWindowDC and BitBlt in the caller's context, at the size the window
  // is shown: the stretched copy, marked with its stretch.
  kWindowDc,
  // The screen's DC at the window's place as shown, stretched and marked.
  kScreen,
};

// "game-context", "print-window", "window-dc", "screen": the run log's words.
std::string_view CaptureWayCode(CaptureWay way);

// What Home made of one way's picture.
struct WayOutcome {
  CaptureWay way = CaptureWay::kWindowDc;
  bool picture = false;    // the way gave a picture at all
  bool own_size = false;   // at the game's own size, not stretched
  bool plausible = false;  // its board reads as a game in progress
};

// The way later pictures of the game are taken, from what each way gave, in
// the order they were tried: the first whose picture is at the game's own
// size and reads plausibly (the game's own pixels, read exactly); failing
// that the window DC's (the stretched copy, read within a tolerance, as
// before the other ways were tried); failing that the first tried. Nothing
// when nothing was tried.
std::optional<CaptureWay> ChooseCaptureWay(const std::vector<WayOutcome>& tried);

}  // namespace marlovex
