/*
 * Turns one seeded generator into a stream of timed events and the log lines that report them.
 * Next() takes every random value from the same rng_, so the order and number of draws are part of
 * the result: one draw added, dropped or moved changes all later events of a seed. The helpers
 * above it each spend draws on one value, a length, a colour or a place. ChaosLine draws nothing
 * and formats an event already made.
 */
#include "chaos.h"

#include <algorithm>
#include <iterator>

namespace marlovex::practice {
namespace {

// Words a game flashes over its board: combos, scores, warnings.
constexpr const char* kTexts[] = {"连击!", "+100", "时间到", "加油", "提示", "Combo x3", "道具"};

// Leaves out kOutside, the default style, so a selection event always differs from it.
constexpr SelectionStyle kOtherSelections[] = {SelectionStyle::kInside, SelectionStyle::kLighten,
                                               SelectionStyle::kDarken, SelectionStyle::kInvert,
                                               SelectionStyle::kTwoColour};

// The board's pixels, gaps between tiles included.
constexpr int kBoardWidth = kColumnPitch * (kColumns - 1) + kTileWidth;
constexpr int kBoardHeight = kRowPitch * (kRows - 1) + kTileHeight;

// Both ends are included, hence the + 1: Between(rng, 0, 400) asks for Below(401). high must not
// be less than low.
int Between(Rng& rng, int low, int high) { return low + rng.Below(high - low + 1); }

Rgb AnyColour(Rng& rng) {
  // Braces evaluate left to right, so red, green and blue take their draws in a fixed order, which
  // function arguments would not promise.
  return Rgb{static_cast<std::uint8_t>(rng.Below(256)), static_cast<std::uint8_t>(rng.Below(256)),
             static_cast<std::uint8_t>(rng.Below(256))};
}

// Short ones most often, as a game's flashes are, but up to the longest.
int AnyLength(Rng& rng) {
  switch (rng.Below(3)) {
    case 0:
      return Between(rng, kShortestChaosMs, 300);
    case 1:
      return Between(rng, 300, 2000);
    default:
      return Between(rng, 2000, kLongestChaosMs);
  }
}

// One cell exactly, or anything from a cell's size to a quarter of the
// board, anywhere on it.
PixelRect AnyPlace(Rng& rng) {
  // One place in four is exactly a tile's rectangle.
  if (rng.Below(4) == 0) return TileRect(Cell{Between(rng, 1, kColumns), Between(rng, 1, kRows)});
  const int width = Between(rng, kTileWidth, kBoardWidth / 2);
  const int height = Between(rng, kTileHeight, kBoardHeight / 2);
  // The size is drawn first because it limits the offset; the + 1 lets a rectangle end flush with
  // the board's right or bottom edge, never beyond.
  return PixelRect{kBoardLeft + rng.Below(kBoardWidth - width + 1),
                   kBoardTop + rng.Below(kBoardHeight - height + 1), width, height};
}

}  // namespace

std::string_view NameOf(ChaosKind kind) {
  switch (kind) {
    case ChaosKind::kDraw:
      return "draw";
    case ChaosKind::kFreeze:
      return "freeze";
    case ChaosKind::kHideFaces:
      return "hide-faces";
    case ChaosKind::kReshuffle:
      return "reshuffle";
    case ChaosKind::kHint:
      return "hint";
    case ChaosKind::kSelection:
      return "selection";
  }
  return "?";
}

ChaosEvent Chaos::Next() {
  ChaosEvent e;
  // Bursts of events close together, and pauses between them.
  e.after_ms = rng_.Below(3) != 0 ? Between(rng_, 0, 400) : Between(rng_, 400, 4000);
  // Of 20 picks, 0 to 13 draw, 14 to 17 give one each to freeze, hidden faces, reshuffle and hint,
  // and 18 and 19 change the selection.
  const int pick = rng_.Below(20);
  e.kind = pick < 14   ? ChaosKind::kDraw
           : pick < 15 ? ChaosKind::kFreeze
           : pick < 16 ? ChaosKind::kHideFaces
           : pick < 17 ? ChaosKind::kReshuffle
           : pick < 18 ? ChaosKind::kHint
                       : ChaosKind::kSelection;
  // Drawn for every kind, even a reshuffle, which then sets it to 0.
  e.ms = AnyLength(rng_);
  switch (e.kind) {
    case ChaosKind::kDraw: {
      static constexpr OverlayShape kShapes[] = {OverlayShape::kRectangle, OverlayShape::kBlack,
                                                 OverlayShape::kGradient, OverlayShape::kEllipse,
                                                 OverlayShape::kText};
      e.overlay.shape = kShapes[rng_.Below(static_cast<int>(std::size(kShapes)))];
      e.overlay.rect = AnyPlace(rng_);
      e.overlay.colour = AnyColour(rng_);
      e.overlay.second = AnyColour(rng_);
      if (e.overlay.shape == OverlayShape::kText) {
        e.overlay.text = kTexts[rng_.Below(static_cast<int>(std::size(kTexts)))];
      }
      // One drawing in ten gives up its drawn length and stays until the next round.
      if (rng_.Below(10) == 0) e.ms = kUntilRound;
      break;
    }
    case ChaosKind::kReshuffle:
      e.ms = 0;
      e.seed = rng_.Next();
      break;
    case ChaosKind::kSelection:
      e.selection = kOtherSelections[rng_.Below(static_cast<int>(std::size(kOtherSelections)))];
      break;
    default:
      break;
  }
  return e;
}

std::string ChaosLine(const ChaosEvent& e, std::int64_t time_ms) {
  std::string line = "chaos " + std::string(NameOf(e.kind));
  // A reshuffle takes no time, so its line carries the seed in place of a length.
  if (e.kind == ChaosKind::kReshuffle) {
    line += " seed " + std::to_string(e.seed);
  } else {
    if (e.kind == ChaosKind::kSelection) {
      line += ' ';  // appended, not " " + ...: GCC 12 warns falsely (-Wrestrict) about that
      line += NameOf(e.selection);
    }
    line += " ms " + std::to_string(e.ms);
  }
  return line + " at " + std::to_string(time_ms) + "\n";
}

}  // namespace marlovex::practice
