// What the practice game draws and does besides its tiles, as real games
// do: stones that never go, the panel a round ends with, and a busy game's
// drawing from a seed; and how the command line and the log say so.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "board_view.h"
#include "chaos.h"
#include "game_log.h"
#include "greedy_clear.h"
#include "hint_ring.h"
#include "layout.h"
#include "options.h"
#include "overlays.h"
#include "reshuffle.h"
#include "stones.h"
#include "text_board.h"

namespace marlovex::practice {
namespace {

using testing::BoardFromText;

std::map<TileKind, int> KindCounts(const Kinds& kinds) {
  std::map<TileKind, int> counts;
  for (const TileKind k : kinds) {
    if (k != kBlank) ++counts[k];
  }
  return counts;
}

// Any number of stones, odd included, on every layout: each other kind keeps
// an even count, and the game's own clearing takes every tile but the
// stones (and a stuck board's block); a reshuffle leaves them where they lie.
TEST(PracticeStonesTest, ADealClearsAroundItsStones) {
  const LayoutKind layouts[] = {LayoutKind::kFull, LayoutKind::kSparse, LayoutKind::kStuck};
  for (const LayoutKind layout : layouts) {
    for (const int stones : {1, 2, 5, 13, 40, kMaxStones}) {
      if (layout == LayoutKind::kStuck && stones > 13) continue;  // its block is kept as it is
      for (const std::uint64_t seed : {1ull, 7ull}) {
        SCOPED_TRACE(::testing::Message()
                     << NameOf(layout) << ", " << stones << " stones, seed " << seed);
        const Kinds kinds = MakeLayoutWithStones(seed, layout, stones);
        EXPECT_EQ(kinds, MakeLayoutWithStones(seed, layout, stones));
        std::map<TileKind, int> counts = KindCounts(kinds);
        EXPECT_EQ(counts[kStone], stones);
        counts.erase(kStone);
        for (const auto& [kind, n] : counts) EXPECT_EQ(n % 2, 0) << "kind " << kind;

        GameBoard board(kinds);
        ClearInReadingOrder(board);
        EXPECT_EQ(board.TilesLeft(), TilesLeftByReadingOrder(layout));
        EXPECT_EQ(board.StonesLeft(), stones);

        const Kinds shuffled = Reshuffle(kinds, seed + 1).kinds;
        for (int slot = 0; slot < kCellCount; ++slot) {
          const auto i = static_cast<std::size_t>(slot);
          EXPECT_EQ(shuffled[i] == kStone, kinds[i] == kStone) << CellOfSlot(slot);
        }
      }
    }
  }
  EXPECT_EQ(MakeLayoutWithStones(3, LayoutKind::kFull, 0), MakeLayout(3, LayoutKind::kFull));
}

// A press on a stone changes nothing, the selection included; two stones
// side by side never go; a stone blocks a path as a tile does; neither the
// clearing nor the hint ring ever takes one.
TEST(PracticeStonesTest, AreRefusedAndBlockEveryPath) {
  GameBoard board = BoardFromText({"A.A", "###"});
  board.Set({2, 1}, kStone);
  board.Set({1, 3}, kStone);
  board.Set({2, 3}, kStone);
  EXPECT_FALSE(board.CanLink({1, 1}, {3, 1}));

  EXPECT_EQ(board.Press({1, 1}).outcome, PressOutcome::kSelected);
  EXPECT_EQ(board.Press({2, 1}).outcome, PressOutcome::kRefused);
  EXPECT_EQ(board.selection(), (Cell{1, 1}));
  EXPECT_EQ(board.Press({1, 3}).outcome, PressOutcome::kRefused);
  EXPECT_EQ(board.Press({2, 3}).outcome, PressOutcome::kRefused);
  EXPECT_EQ(board.StonesLeft(), 3);
  EXPECT_EQ(board.TilesLeft(), 5);  // the two A and the walls

  EXPECT_TRUE(ClearInReadingOrder(board).size() <= 1);  // the walls may pair; stones never
  EXPECT_EQ(board.StonesLeft(), 3);
  EXPECT_FALSE(PairToHint(BoardFromText({"..."})).has_value());
  GameBoard stones_only;
  stones_only.Set({5, 5}, kStone);
  stones_only.Set({6, 5}, kStone);
  EXPECT_FALSE(PairToHint(stones_only).has_value());
  EXPECT_TRUE(ClearInReadingOrder(stones_only).empty());
  EXPECT_EQ(stones_only.TilesLeft(), 0);  // a board of stones alone is cleared
}

// What the log says of each event, as one line per event.
std::string EventLine(const ChaosEvent& e) {
  // Appended, not "+" + ...: GCC 12 warns falsely (-Wrestrict) about that.
  std::string when = std::to_string(e.after_ms);
  when.insert(when.begin(), '+');
  when += ' ';
  if (e.kind == ChaosKind::kDraw) return when + OverlayLine(0, e.overlay, e.ms, 0);
  return when + ChaosLine(e, 0);
}

// The same seed gives the same events, another seed others; every kind of
// event comes, in bursts and after pauses, each within its bounds, and the
// log names each one's kind, place and length.
TEST(PracticeChaosTest, IsFixedBySeedAndEveryEventIsLoggedWithinItsBounds) {
  constexpr int kEvents = 600;
  auto lines_of = [](std::uint64_t seed) {
    Chaos chaos(seed);
    std::vector<std::string> lines;
    for (int i = 0; i < kEvents; ++i) lines.push_back(EventLine(chaos.Next()));
    return lines;
  };
  EXPECT_EQ(lines_of(7), lines_of(7));
  EXPECT_NE(lines_of(7), lines_of(8));

  const PixelRect board{kBoardLeft, kBoardTop, kColumnPitch * (kColumns - 1) + kTileWidth,
                        kRowPitch * (kRows - 1) + kTileHeight};
  Chaos chaos(7);
  std::set<ChaosKind> kinds;
  std::set<OverlayShape> shapes;
  int bursts = 0;
  int pauses = 0;
  int until_round = 0;
  for (int i = 0; i < kEvents; ++i) {
    const ChaosEvent e = chaos.Next();
    SCOPED_TRACE(EventLine(e));
    kinds.insert(e.kind);
    (e.after_ms <= 400 ? bursts : pauses) += 1;
    const std::string line = EventLine(e);
    if (e.kind == ChaosKind::kReshuffle) {
      EXPECT_NE(line.find("chaos reshuffle seed " + std::to_string(e.seed)), std::string::npos);
      continue;
    }
    if (e.kind == ChaosKind::kDraw && e.ms == kUntilRound) {
      ++until_round;
      EXPECT_NE(line.find(" ms round "), std::string::npos);
    } else {
      EXPECT_GE(e.ms, kShortestChaosMs);
      EXPECT_LE(e.ms, kLongestChaosMs);
      EXPECT_NE(line.find(" ms " + std::to_string(e.ms) + " "), std::string::npos);
    }
    if (e.kind != ChaosKind::kDraw) {
      EXPECT_NE(line.find("chaos " + std::string(NameOf(e.kind))), std::string::npos);
      continue;
    }
    shapes.insert(e.overlay.shape);
    const PixelRect& r = e.overlay.rect;
    EXPECT_GE(r.width, kTileWidth);
    EXPECT_GE(r.height, kTileHeight);
    EXPECT_LE(r.width * r.height, board.width * board.height / 4);
    EXPECT_TRUE(board.Contains(r.x, r.y) && board.Contains(r.x + r.width - 1, r.y + r.height - 1));
    EXPECT_NE(line.find(std::string(NameOf(e.overlay.shape)) + " " + std::to_string(r.x) + "," +
                        std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                        std::to_string(r.height)),
              std::string::npos);
  }
  EXPECT_EQ(kinds.size(), 6u);
  EXPECT_EQ(shapes.size(), 5u);
  EXPECT_GT(bursts, kEvents / 2);
  EXPECT_GT(pauses, kEvents / 10);
  EXPECT_GT(until_round, 0);
}

// The round's last pair gone, the panel lies over the middle of the board
// until its time is up, or, until the round, until the next round comes.
TEST(PracticePanelTest, ComesWithTheLastPairAndGoesWithItsTimeOrTheNextRound) {
  GameBoard board = BoardFromText({"A.A"}, {9, 6});
  board.Set({1, 1}, kStone);
  const TileArt art(1, 26);
  ASSERT_EQ(board.Press({9, 6}).outcome, PressOutcome::kSelected);
  ASSERT_EQ(board.Press({11, 6}).outcome, PressOutcome::kRemoved);
  ASSERT_EQ(board.TilesLeft(), 0);

  const Overlay panel = ClearedPanel();
  const PixelRect middle = TileRect({10, 6});
  EXPECT_TRUE(panel.rect.Contains(middle.x, middle.y) &&
              panel.rect.Contains(middle.x + kTileWidth - 1, middle.y + kTileHeight - 1));
  EXPECT_EQ(panel.text, "本关完成");

  Overlays overlays;
  const int timed = overlays.Add(panel, 1000, 1500);
  const int until_round = overlays.Add(panel, 1000, kUntilRound);
  BoardLook look;
  look.overlays = &overlays;
  Frame frame;
  RenderBoard(board, art, frame, look, RemovalEffects(), 1000);
  EXPECT_EQ(frame.At(middle.x, middle.y), kPanelColour);
  EXPECT_EQ(frame.At(panel.rect.x, panel.rect.y), kPanelRim);

  EXPECT_TRUE(overlays.DropEnded(2499).empty());
  EXPECT_EQ(overlays.NextEnd(), 2500);
  EXPECT_EQ(overlays.DropEnded(2500), std::vector<int>{timed});
  EXPECT_TRUE(overlays.DropEnded(1'000'000).empty());
  EXPECT_EQ(overlays.DropOnNewRound(), std::vector<int>{until_round});
  RenderBoard(board, art, frame, look, RemovalEffects(), 3000);
  EXPECT_EQ(frame.At(middle.x, middle.y), kBackground);
  EXPECT_EQ(frame.At(TileRect({1, 1}).x + 13, TileRect({1, 1}).y + 15),
            PixelAt(StonePicture(), 13, 15));
}

TEST(PracticeExtrasOptionsTest, EachIsOffUnlessAskedForAndTheLogSaysWhatIs) {
  const ParsedOptions plain = ParseOptions({});
  ASSERT_TRUE(std::holds_alternative<Options>(plain));
  EXPECT_FALSE(std::get<Options>(plain).extras.AnyOn());

  const ParsedOptions parsed = ParseOptions(
      {"--stones", "3", "--cleared-panel", "round", "--popup-at-press", "4", "--popup-at-press",
       "9", "--popup-ms", "1500", "--popup-corner", "top-left", "--chaos", "18446744073709551615"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
  const ExtraSettings& e = std::get<Options>(parsed).extras;
  EXPECT_EQ(ExtrasLine(e),
            "extras stones 3 cleared-panel round popup-ms 1500 popup-corner top-left chaos "
            "18446744073709551615\n");
  EXPECT_EQ(e.popup_at_press, (std::vector<std::int64_t>{4, 9}));
  const ParsedOptions timed = ParseOptions({"--cleared-panel", "2000"});
  EXPECT_EQ(std::get<Options>(timed).extras.cleared_panel_ms, 2000);

  const std::pair<std::vector<std::string>, std::string> bad[] = {
      {{"--stones", "101"}, "--stones needs a whole number from 0 to 100"},
      {{"--cleared-panel", "0"}, "--cleared-panel"},
      {{"--cleared-panel", "soon"}, "'soon'"},
      {{"--popup-at-press", "4", "--popup-at-press", "4"}, "--popup-at-press 4"},
      {{"--popup-at-press", "0"}, "'0'"},
      {{"--popup-ms", "0"}, "--popup-ms needs a whole number from 1 to 10000"},
      {{"--popup-corner", "middle"}, "'middle'"},
      {{"--chaos", "-1"}, "'-1'"},
      {{"--chaos"}, "--chaos needs a value"},
  };
  for (const auto& [args, part] : bad) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const ParsedOptions out = ParseOptions(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(out));
    EXPECT_NE(std::get<std::string>(out).find(part), std::string::npos)
        << std::get<std::string>(out);
  }

  GameBoard board;
  board.Set({3, 1}, kStone);
  board.Set({19, 11}, kStone);
  EXPECT_EQ(StonesLine(board.kinds()), "stones 2 3,1 19,11\n");
  EXPECT_EQ(StonesLine(GameBoard().kinds()), "");
  EXPECT_EQ(RefusedLine({3, 1}, 5), "refused 3,1 stone at 5\n");
  EXPECT_EQ(ClearedLine(6, 2), "cleared at 6 stones 2\n");
  EXPECT_EQ(OverlayLine(4, ClearedPanel(), 1500, 7),
            "overlay 4 panel 156,315 300x120 ms 1500 at 7\n");
  EXPECT_EQ(OverlayOverLine(4, 8), "overlay 4 over at 8\n");
  EXPECT_EQ(PopupLine({398, 455, 200, 110}, 3000, 9), "popup 398,455 200x110 ms 3000 at 9\n");
}

}  // namespace
}  // namespace marlovex::practice
