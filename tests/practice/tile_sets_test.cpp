/*
 * Checks the icon tile sets from the single picture up to a whole board read back. Pictures are
 * first compared with each other, exactly and at reduced colour depth, and their look-alike notes
 * are held against the pixels they describe. A dealt board is then drawn with icons and passed
 * through ReadBoard, and the reading is compared with the layout of the same seed. The remaining
 * tests follow the choice of art itself, from option text through the choice of pictures for a
 * round to the lines written to the log. Pictures and kinds are numbered from 1, while the vectors
 * holding them start at 0.
 */
#include "tile_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "board/board.h"
#include "board/recognition.h"
#include "board_view.h"
#include "game_log.h"
#include "image/packed_size.h"
#include "options.h"
#include "support/icon_art.h"

namespace marlovex::practice {
namespace {

// kBlocks is left out here; the tests that need it name it themselves or run over kAllArtStyles.
constexpr ArtStyle kIconStyles[] = {ArtStyle::kEmoji, ArtStyle::kTango, ArtStyle::kOxygen};

// Far above the line under which the assistant takes a cell for blank.
constexpr std::size_t kDetailedEnough = 5 * kBlankPackedLimit;

// Counts the pixels that differ at all, however slightly, so the result runs from 0 for equal
// pictures to the full pixel count.
int PixelsApart(const TilePicture& a, const TilePicture& b) {
  int apart = 0;
  for (std::size_t i = 0; i < a.size(); ++i) apart += a[i] == b[i] ? 0 : 1;
  return apart;
}

bool OnEdge(int x, int y) {
  return x == 0 || y == 0 || x == kTileWidth - 1 || y == kTileHeight - 1;
}

// Each picture goes into two sets, and insert().second is false for a repeat, so a failure names
// the later picture of an equal pair. The coarse set catches icons that differ only in low colour
// bits: reds 200 and 207 both become 25 after the shift by 3.
TEST(PracticeTileSetsTest, EveryIconIsATileOfItsOwn) {
  for (const ArtStyle style : kIconStyles) {
    SCOPED_TRACE(std::string(NameOf(style)));
    const std::vector<TilePicture> pictures = marlovex::testing::SetPictures(style);
    ASSERT_GE(pictures.size(), 36u);
    ASSERT_EQ(static_cast<int>(pictures.size()), PictureCount(style));
    std::set<std::string> exact;
    std::set<std::string> coarse;  // as a screen of 16 bits per pixel shows them
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const TilePicture& p = pictures[i];
      const std::string bmp = marlovex::testing::CellPicture(p).Serialize();
      EXPECT_GT(PackedSize(bmp), kDetailedEnough) << "picture " << i + 1;
      EXPECT_TRUE(exact.insert(bmp).second) << "picture " << i + 1 << " repeats one";
      std::string quantized;
      for (const Rgb& c : p) {
        EXPECT_FALSE(c == kBackground) << "picture " << i + 1 << " shows the background";
        quantized +=
            {static_cast<char>(c.r >> 3), static_cast<char>(c.g >> 2), static_cast<char>(c.b >> 3)};
      }
      EXPECT_TRUE(coarse.insert(quantized).second) << "picture " << i + 1 << " at 16 bits";
      // One face for the whole set, as a real game's tiles share theirs:
      // the outline is the same on every picture.
      for (int y = 0; y < kTileHeight; ++y) {
        // Picture 1 is the reference for the outline, and only the outermost ring of pixels is
        // compared; the inside is free to differ.
        for (int x = 0; x < kTileWidth; ++x) {
          if (OnEdge(x, y)) {
            ASSERT_EQ(PixelAt(p, x, y), PixelAt(pictures[0], x, y)) << "picture " << i + 1;
          }
        }
      }
    }
  }
}

// The pictures that imitate another are what make a set hard to read: each
// set has both sorts, among the pictures a board shows without a picture
// set too, and a marked copy differs from its model in a small part only.
TEST(PracticeTileSetsTest, EverySetHoldsLookAlikes) {
  for (const ArtStyle style : kIconStyles) {
    SCOPED_TRACE(std::string(NameOf(style)));
    // Without a picture set, kind k shows picture k, so the pictures up to the highest kind of a
    // full board are those seen on it.
    const int first_board = HighestKind(LayoutKind::kFull);
    int recoloured = 0;
    int marked = 0;
    int on_first_board = 0;
    for (int i = 1; i <= PictureCount(style); ++i) {
      const IconNote note = NoteOf(style, i);
      EXPECT_NE(std::string(note.source), "") << "picture " << i;
      if (note.look_alike == LookAlike::kNone) {
        // Pictures count from 1, which leaves 0 free to mean that there is no model.
        EXPECT_EQ(note.like, 0) << "picture " << i;
        continue;
      }
      ASSERT_GE(note.like, 1);
      ASSERT_LE(note.like, PictureCount(style));
      ASSERT_NE(note.like, i);
      // A model must itself be an original, so look-alikes form no chains and note.like leads
      // straight to the picture being imitated.
      EXPECT_EQ(NoteOf(style, note.like).look_alike, LookAlike::kNone)
          << "picture " << i << " imitates an imitation";
      const int apart = PixelsApart(PictureOf(style, i, 1), PictureOf(style, note.like, 1));
      if (note.look_alike == LookAlike::kMarked) {
        ++marked;
        // A marked copy must keep more than three quarters of its model's pixels. A recoloured one
        // has no such limit, as new colours may change nearly every pixel, but both sorts must
        // differ somewhere.
        EXPECT_LT(apart, kTileWidth * kTileHeight / 4) << "picture " << i << " " << note.source;
      } else {
        ++recoloured;
      }
      EXPECT_GT(apart, 0);
      // Both the copy and its model have to be in the first-board range: a look-alike whose model
      // is not on the board has nothing to be confused with.
      if (i <= first_board && note.like <= first_board) ++on_first_board;
    }
    EXPECT_GE(recoloured, 3);
    EXPECT_GE(marked, 3);
    EXPECT_GE(on_first_board, 2);
  }
  EXPECT_EQ(NoteOf(ArtStyle::kBlocks, 7).look_alike, LookAlike::kNone);
}

// The assistant reads a board of icons as the game dealt it: every tile,
// and two tiles alike exactly when the game dealt them of one kind.
TEST(PracticeTileSetsTest, TheAssistantReadsABoardOfIcons) {
  for (const ArtStyle style : kIconStyles) {
    // 0 stands for no picture set, where the pictures are the same each round; the full count lets
    // the round choose among all pictures of the style.
    for (const int picture_set : {0, PictureCount(style)}) {
      SCOPED_TRACE(std::string(NameOf(style)) + " picture set " + std::to_string(picture_set));
      const Kinds dealt = MakeLayout(11, LayoutKind::kFull);
      Board board;
      RecognitionState state;
      // The picture is drawn from the same seed, 11, and layout kind as dealt above. Changing one
      // without the other would compare the reading with a different board.
      const ReadResult read =
          ReadBoard(board, state,
                    marlovex::testing::IconBoardPicture(style, 11, LayoutKind::kFull, picture_set));
      EXPECT_TRUE(read.summary.Plausible());
      // 208 tiles are 104 pairs.
      EXPECT_EQ(read.summary.tiles, 208);
      EXPECT_EQ(read.last_type, HighestKind(LayoutKind::kFull));
      std::map<TileKind, TileType> read_as;
      for (CellIndex k = 1; k <= kCellCount; ++k) {
        const CellPos pos = PosOf(k);
        // The assistant's board is indexed by cell from 1 and the layout by slot, so the position
        // is the common ground between the two.
        const TileKind kind = dealt[static_cast<std::size_t>(SlotOf({pos.col, pos.row}))];
        ASSERT_EQ(board.at(k).type == 0, kind == kBlank) << "cell " << k;
        if (kind != kBlank) {
          // emplace leaves an existing entry alone and returns it. The first tile of a kind
          // therefore fixes the type expected, and each later tile of that kind is compared with
          // it. The numbers themselves need not agree with the dealt kinds.
          ASSERT_EQ(read_as.emplace(kind, board.at(k).type).first->second, board.at(k).type)
              << "cell " << k << " read as another kind than its partners";
        }
      }
    }
  }
}

TEST(PracticeTileSetsTest, StylesByName) {
  for (const ArtStyle style : kAllArtStyles) {
    EXPECT_EQ(ParseArtStyle(NameOf(style)), style);
  }
  // Names must match exactly: empty text, a capital, a missing letter and a trailing space are all
  // refused.
  for (const char* bad : {"", "Emoji", "block", "emoji "})
    EXPECT_EQ(ParseArtStyle(bad), std::nullopt);
  EXPECT_EQ(PictureCount(ArtStyle::kBlocks), kMaxKind);
}

TEST(PracticeTileSetsTest, EachRoundShowsItsOwnSubsetOfThePictureSet) {
  std::vector<int> identity(26);
  for (int k = 1; k <= 26; ++k) identity[static_cast<std::size_t>(k - 1)] = k;
  // With a picture set of 0, kind k gets picture k whatever the seed, here 5 and 6.
  EXPECT_EQ(PicturesOfKinds(0, 26, 5), identity);
  EXPECT_EQ(PicturesOfKinds(0, 26, 6), identity);

  std::set<int> seen_in_any_round;
  std::set<std::vector<int>> rounds;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    // Each round draws 26 different pictures from 1 to 48; a repeat would make two kinds look the
    // same and the board unreadable.
    const std::vector<int> pictures = PicturesOfKinds(48, 26, seed);
    ASSERT_EQ(pictures.size(), 26u);
    EXPECT_EQ(PicturesOfKinds(48, 26, seed), pictures) << "the round's seed fixes its pictures";
    EXPECT_EQ(std::set<int>(pictures.begin(), pictures.end()).size(), 26u) << "two kinds alike";
    for (const int p : pictures) {
      EXPECT_GE(p, 1);
      EXPECT_LE(p, 48);
    }
    seen_in_any_round.insert(pictures.begin(), pictures.end());
    rounds.insert(pictures);
  }
  // The vectors are compared in order, so two rounds with the same pictures given to different
  // kinds still count as different.
  EXPECT_EQ(rounds.size(), 8u);
  // A single round shows 26 pictures, so passing 40 takes at least 15 more from the other seven
  // rounds.
  EXPECT_GT(seen_in_any_round.size(), 40u) << "new rounds bring pictures not seen before";
  // A set exactly the board's size shows all of it, in an order of its own.
  const std::vector<int> all = PicturesOfKinds(26, 26, 3);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 26u);
}

TEST(PracticeTileSetsTest, TileArtDrawsTheChosenPictures) {
  // The blocks of a seed are today's pictures whatever the round.
  const TileArt blocks(7, 26);
  // The second argument, 7, is the seed the blocks are drawn from and the third, 99, is the
  // round's. Without a picture set the round's seed has no effect.
  const TileArt chosen_blocks(ArtChoice{}, 7, 99, 26);
  for (TileKind k = 1; k <= 26; ++k) {
    EXPECT_EQ(blocks.Of(k), MakeTilePicture(7, k));
    EXPECT_EQ(chosen_blocks.Of(k), blocks.Of(k));
  }
  // With a picture set, the round's seed picks the block numbers while seed 7 still draws them, as
  // the last loop checks.
  const TileArt subset(ArtChoice{ArtStyle::kBlocks, 255}, 7, 99, 26);
  for (const ArtStyle style : kIconStyles) {
    const TileArt plain(ArtChoice{style, 0}, 1, 1, 26);
    const TileArt dealt(ArtChoice{style, PictureCount(style)}, 1, 12, 26);
    for (TileKind k = 1; k <= 26; ++k) {
      EXPECT_EQ(plain.Of(k), PictureOf(style, k, 1));
      EXPECT_EQ(dealt.Of(k),
                PictureOf(style, dealt.pictures()[static_cast<std::size_t>(k - 1)], 1));
    }
    EXPECT_EQ(dealt.pictures(), PicturesOfKinds(PictureCount(style), 26, 12));
  }
  for (TileKind k = 1; k <= 26; ++k) {
    EXPECT_EQ(subset.Of(k), MakeTilePicture(7, subset.pictures()[static_cast<std::size_t>(k - 1)]));
  }
}

TEST(PracticeTileSetsTest, ArtOptions) {
  struct Case {
    std::vector<std::string> args;
    ArtStyle style;
    int picture_set;
  };
  // No arguments give blocks without a picture set, and a repeated option takes its last value: 26
  // followed by off ends as 0.
  const Case accepted[] = {
      {{}, ArtStyle::kBlocks, 0},
      {{"--art", "emoji"}, ArtStyle::kEmoji, 0},
      {{"--art", "oxygen", "--picture-set", "48"}, ArtStyle::kOxygen, 48},
      {{"--picture-set", "30", "--art", "tango"}, ArtStyle::kTango, 30},  // any order
      {{"--picture-set", "255"}, ArtStyle::kBlocks, 255},
      {{"--picture-set", "26", "--picture-set", "off"}, ArtStyle::kBlocks, 0},
  };
  for (const Case& c : accepted) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    // The message is evaluated only when the assertion fails, so std::get<std::string> is not
    // reached while parsed holds Options.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Options>(parsed).art.style, c.style);
    EXPECT_EQ(std::get<Options>(parsed).art.picture_set, c.picture_set);
  }
  // A picture set smaller than the number of kinds on a full board could not give each kind its
  // own picture. One below this minimum is among the refused values.
  const int fewest = FewestInPictureSet();
  EXPECT_GE(fewest, HighestKind(LayoutKind::kFull));
  struct Refused {
    std::vector<std::string> args;
    std::string named;  // the option the message names
  };
  // The upper limit depends on the style: 49 is refused with emoji although blocks accept up to
  // 255. As --picture-set comes before --art in that case, the limit can only be judged once the
  // style is known.
  const Refused refused[] = {
      {{"--art", "icons"}, "--art"},
      {{"--art"}, "--art"},
      {{"--picture-set", "many"}, "--picture-set"},
      {{"--picture-set", "-5"}, "--picture-set"},
      {{"--picture-set", std::to_string(fewest - 1)}, "--picture-set"},
      {{"--picture-set", "49", "--art", "emoji"}, "--picture-set"},
      {{"--art", "tango", "--picture-set", "256"}, "--picture-set"},
      {{"--picture-set", "256"}, "--picture-set"},
  };
  for (const Refused& c : refused) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    // rfind from position 0 can match only at the start, so this requires the message to begin
    // with the option's name.
    EXPECT_EQ(std::get<std::string>(parsed).rfind(c.named, 0), 0u) << std::get<std::string>(parsed);
  }
}

TEST(PracticeTileSetsTest, LogLines) {
  EXPECT_EQ(ArtLine(ArtChoice{}), "art blocks picture-set off\n");
  EXPECT_EQ(ArtLine(ArtChoice{ArtStyle::kEmoji, 48}), "art emoji picture-set 48\n");
  // The numbers are logged in the order given, not sorted, so the position in the line still tells
  // the kind.
  EXPECT_EQ(PicturesLine({17, 3, 40}), "pictures 17 3 40\n");
}

}  // namespace
}  // namespace marlovex::practice
