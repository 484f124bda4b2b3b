/*
 * Formats what happens in the game as text: log lines, and the status as one block. The functions
 * only build strings from their arguments; they write no file and read no clock, so the caller
 * supplies the time and the counts and decides the order of the lines. Start, round and shuffle
 * each join a heading of their own to the same BoardLines output. Small helpers give cells,
 * rectangles and lengths one spelling throughout, so a change to one of them changes every line
 * that uses it.
 */
#include "game_log.h"

#include <string_view>
#include <utility>

#include "options.h"

namespace marlovex::practice {
namespace {

// Column first and no space after the comma, so a cell stays one word when a line is split at
// spaces.
std::string CellText(Cell c) { return std::to_string(c.col) + "," + std::to_string(c.row); }

}  // namespace

std::string BoardLines(const Kinds& kinds, std::string_view prefix) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    out += prefix;
    for (int col = 1; col <= kColumns; ++col) {
      // The space goes before each kind but the first, so no line ends in one; the prefix must
      // bring its own, as "layout " does.
      if (col > 1) out += ' ';
      out += std::to_string(kinds[static_cast<std::size_t>(SlotOf({col, row}))]);
    }
    out += '\n';
  }
  return out;
}

// The tile count leaves out blanks and stones, while the layout lines show stones as 255. With 200
// tiles and 5 stones the heading says 200, but 205 of the numbers below it are not 0.
std::string StartLines(std::uint64_t seed, LayoutKind layout, const Kinds& kinds,
                       std::int64_t time_ms) {
  std::string out = "start " + std::to_string(time_ms) + " seed " + std::to_string(seed) +
                    " layout " + std::string(NameOf(layout)) + " tiles " +
                    std::to_string(GameBoard(kinds).TilesLeft()) + "\n";
  return out + BoardLines(kinds, "layout ");
}

std::string EffectsLine(SelectionStyle selection, const EffectSettings& effects) {
  // Any fade style other than kFlash is written as "faded".
  return "effects frame " + std::string(NameOf(selection)) + " link-line-ms " +
         std::to_string(effects.link_line_ms) + " fade-ms " + std::to_string(effects.fade_ms) +
         " fade " + (effects.fade == FadeStyle::kFlash ? "flash" : "faded") + "\n";
}

std::string InterruptionsLine(const InterruptionSettings& settings) {
  return "interruptions hint-after-ms " + std::to_string(settings.hint_after_ms) + " freeze-ms " +
         std::to_string(settings.freeze_ms) + " hide-ms " + std::to_string(settings.hide_ms) + "\n";
}

std::string ArtLine(const ArtChoice& art) {
  // Picture set 0 stands for none and is written as "off".
  return "art " + std::string(NameOf(art.style)) + " picture-set " +
         (art.picture_set == 0 ? std::string("off") : std::to_string(art.picture_set)) + "\n";
}

std::string PicturesLine(const std::vector<int>& pictures) {
  std::string out = "pictures";
  // Position carries the kind: the first number belongs to kind 1. An empty list leaves the word
  // "pictures" alone on its line.
  for (const int picture : pictures) {
    out += ' ';  // appended, not " " + ...: GCC 12 warns falsely (-Wrestrict) about that
    out += std::to_string(picture);
  }
  return out + "\n";
}

std::string PressLine(std::optional<Cell> cell, TileKind kind, std::int64_t time_ms) {
  // Without a cell, kind is not used and the line says only "none".
  const std::string what = cell ? CellText(*cell) + " kind " + std::to_string(kind) : "none";
  return "press " + what + " at " + std::to_string(time_ms) + "\n";
}

// Built from PressLine by cutting its first five characters, the word "press", and keeping the
// space after it. If that first word changes length, the 5 must change too.
std::string IgnoredPressLine(std::optional<Cell> cell, TileKind kind, std::int64_t time_ms) {
  // The same words as the press line's, so one reader splits both.
  std::string line = "ignored" + PressLine(cell, kind, time_ms).substr(5);
  // Inserted before the closing newline, so "press none at 900" becomes "ignored none at 900
  // frozen" on a single line.
  line.insert(line.size() - 1, " frozen");
  return line;
}

std::string HintLine(const HintPair& pair, std::int64_t time_ms) {
  return "hint " + CellText(pair.first) + " " + CellText(pair.second) + " at " +
         std::to_string(time_ms) + "\n";
}

std::string SpellStartLine(std::string_view what, int ms, std::int64_t time_ms) {
  return std::string(what) + " ms " + std::to_string(ms) + " at " + std::to_string(time_ms) + "\n";
}

// The second word, "over" here and "ms" in SpellStartLine, tells an end from a start when both
// begin with the same name.
std::string SpellOverLine(std::string_view what, std::int64_t time_ms) {
  return std::string(what) + " over at " + std::to_string(time_ms) + "\n";
}

// Unlike the start line, which puts the time second, this one has it after "at", behind the seed
// and layout, so the two headings can't be split by the same word positions.
std::string RoundLines(std::uint64_t seed, LayoutKind layout, const Kinds& kinds,
                       std::int64_t time_ms) {
  const std::string out = "round seed " + std::to_string(seed) + " layout " +
                          std::string(NameOf(layout)) + " at " + std::to_string(time_ms) +
                          " tiles " + std::to_string(GameBoard(kinds).TilesLeft()) + "\n";
  return out + BoardLines(kinds, "layout ");
}

std::string ShuffleLines(std::uint64_t seed, const Kinds& kinds, std::int64_t time_ms) {
  const std::string out = "shuffle seed " + std::to_string(seed) + " at " +
                          std::to_string(time_ms) + " tiles " +
                          std::to_string(GameBoard(kinds).TilesLeft()) + "\n";
  return out + BoardLines(kinds, "layout ");
}

std::string RemovalLine(Cell first, Cell second, std::int64_t time_ms, int tiles_left,
                        std::int64_t mouse_total) {
  return "removed " + CellText(first) + " " + CellText(second) + " at " + std::to_string(time_ms) +
         " tiles " + std::to_string(tiles_left) + " mouse " + std::to_string(mouse_total) + "\n";
}

std::string ClosedLine(std::int64_t time_ms, int tiles_left, std::int64_t mouse_total) {
  return "closed at " + std::to_string(time_ms) + " tiles " + std::to_string(tiles_left) +
         " mouse " + std::to_string(mouse_total) + "\n";
}

std::string StatusText(const GameStatus& s) {
  // The array's order is the order of the lines. The keys are views of string literals, which
  // outlive the call; the values own their text.
  const std::pair<std::string_view, std::string> lines[] = {
      {"tiles", std::to_string(s.tiles)},
      {"pairs", std::to_string(s.pairs_removed)},
      {"mouse", std::to_string(s.mouse.Total())},
      {"moves", std::to_string(s.mouse.moves)},
      {"downs", std::to_string(s.mouse.downs)},
      {"ups", std::to_string(s.mouse.ups)},
      {"selected", s.selected ? CellText(*s.selected) : "none"},
      {"rounds", std::to_string(s.rounds)},
      {"shuffles", std::to_string(s.shuffles)},
      {"time", std::to_string(s.time_ms)},
  };
  std::string out;
  for (const auto& [key, value] : lines) {
    out.append(key).append(" ").append(value).append("\n");
  }
  // Comes after the ten fixed lines, so a game without stones writes a status with no trace of
  // them.
  if (s.stones > 0) out += "stones " + std::to_string(s.stones) + "\n";
  return out;
}

namespace {

// Two words, position then size: x 160, y 315, width 300 and height 120 give "160,315 300x120".
std::string RectText(const PixelRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// kUntilRound is a marker and not a length, so it is written as a word and its number stays out of
// the log.
std::string MsText(int ms) { return ms == kUntilRound ? "round" : std::to_string(ms); }

}  // namespace

// The header only declares ExtraSettings; options.h, included above, makes its fields known here.
// Chaos is "off" only when no seed is set, so a seed of 0 is still written as 0.
std::string ExtrasLine(const ExtraSettings& e) {
  return "extras stones " + std::to_string(e.stones) + " cleared-panel " +
         (e.cleared_panel_ms == 0 ? std::string("off") : MsText(e.cleared_panel_ms)) +
         " popup-ms " + std::to_string(e.popup_ms) + " popup-corner " +
         std::string(NameOf(e.popup_corner)) + " chaos " +
         (e.chaos ? std::to_string(*e.chaos) : std::string("off")) + "\n";
}

// The cells are gathered first because their count comes before them: stones at 3,1 and 7,4 give
// "stones 2 3,1 7,4". Without stones the result is an empty string with no newline, so appending
// it adds no blank line.
std::string StonesLine(const Kinds& kinds) {
  std::string cells;
  int count = 0;
  for (int slot = 0; slot < kCellCount; ++slot) {
    if (kinds[static_cast<std::size_t>(slot)] != kStone) continue;
    ++count;
    cells += ' ';
    cells += CellText(CellOfSlot(slot));
  }
  return count == 0 ? std::string() : "stones " + std::to_string(count) + cells + "\n";
}

std::string RefusedLine(Cell stone, std::int64_t time_ms) {
  return "refused " + CellText(stone) + " stone at " + std::to_string(time_ms) + "\n";
}

std::string ClearedLine(std::int64_t time_ms, int stones_left) {
  return "cleared at " + std::to_string(time_ms) + " stones " + std::to_string(stones_left) + "\n";
}

// The id ties this line to its OverlayOverLine, which repeats neither shape nor place; overlays
// can overlap, so the order of the lines alone would not pair them.
std::string OverlayLine(int id, const Overlay& overlay, int ms, std::int64_t time_ms) {
  return "overlay " + std::to_string(id) + " " + std::string(NameOf(overlay.shape)) + " " +
         RectText(overlay.rect) + " ms " + MsText(ms) + " at " + std::to_string(time_ms) + "\n";
}

std::string OverlayOverLine(int id, std::int64_t time_ms) {
  return "overlay " + std::to_string(id) + " over at " + std::to_string(time_ms) + "\n";
}

// Writes ms as a plain number, without the "round" that OverlayLine can give.
std::string PopupLine(const PixelRect& rect, int ms, std::int64_t time_ms) {
  return "popup " + RectText(rect) + " ms " + std::to_string(ms) + " at " +
         std::to_string(time_ms) + "\n";
}

// Shares its first word with ChaosLine's lines; the second word, "seed", is not the name of any
// event kind, so a reader can tell them apart.
std::string ChaosStartLine(std::uint64_t seed, std::int64_t time_ms) {
  return "chaos seed " + std::to_string(seed) + " starts at " + std::to_string(time_ms) + "\n";
}

}  // namespace marlovex::practice
