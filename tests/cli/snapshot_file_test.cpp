#include "cli/snapshot_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "board/geometry.h"
#include "support/text_board.h"
#include "tools/board_picture.h"

namespace marlovex::cli {
namespace {

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// The second picture starts with a plain red tile. Read after the first, the
// blank cell found there stays the blank picture, so red is a tile; read on
// its own, red is the first plain cell and becomes the blank picture.
TEST(SnapshotFileTest, BlankPictureFoundInOneFileStaysForTheNext) {
  const std::string first =
      WriteFile("first.bmp", tools::BoardSnapshot(testing::BoardFromText({".A", "A"})));
  Image picture = tools::DrawBoard(testing::BoardFromText({".B", "B"}));
  tools::FillRect(picture, CaptureRect({1, 1}), Rgb(220, 0, 0));
  const std::string second = WriteFile("second.bmp", std::move(picture).Serialize());

  const BoardsRead both = RecogniseSnapshotFiles({first, second});
  ASSERT_EQ(both.error, "");
  ASSERT_EQ(both.boards.size(), 2u);
  EXPECT_EQ(both.boards[0].TileCount(), 2);
  EXPECT_EQ(both.boards[1].type({1, 1}), 1);
  EXPECT_EQ(both.boards[1].type({2, 1}), 2);
  EXPECT_EQ(both.boards[1].type({3, 1}), kBlank);
  EXPECT_EQ(both.boards[1].TileCount(), 3);

  const BoardsRead alone = RecogniseSnapshotFiles({second});
  ASSERT_EQ(alone.boards.size(), 1u);
  EXPECT_EQ(alone.boards[0].type({1, 1}), kBlank);
  EXPECT_EQ(alone.boards[0].TileCount(), kCellCount - 1);  // the empty cells are one tile type
}

TEST(SnapshotFileTest, AFileThatFailsNamesItselfAndGivesNoBoards) {
  const std::string good =
      WriteFile("good.bmp", tools::BoardSnapshot(testing::BoardFromText({"AA"})));
  const std::string bad = WriteFile("bad.bmp", "BM not really");
  const BoardsRead read = RecogniseSnapshotFiles({good, bad, good});
  EXPECT_TRUE(read.boards.empty());
  EXPECT_EQ(read.error, bad + ": too short for a BMP file (under 18 bytes)");
}

}  // namespace
}  // namespace marlovex::cli
