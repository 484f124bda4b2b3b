// The pictures that decided: which events keep one, that a kept set reads
// back as the assistant saw it, and that only the newest sets stay.
#include "assistant/kept_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "assistant/commands.h"
#include "assistant/facts_text.h"
#include "board/live_check.h"
#include "board/recognition.h"
#include "image/image.h"
#include "support/assistant_fixture.h"
#include "support/stuck_board.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

using testing::BoardFromText;
using testing::kF1;
using testing::kF2;

class KeptPicturesTest : public testing::AssistantTest {
 protected:
  // Gives the first file whose name ends so; the suffix must be long enough to single one out.
  // "-read.bmp" passes over "-read-model.bmp", while ".bmp" alone would find the blank. Without a
  // match the test fails but runs on with an empty string.
  std::string FileOf(const std::vector<KeptFile>& files, std::string_view suffix) {
    for (const KeptFile& file : files) {
      if (file.name.ends_with(suffix)) return file.bytes;
    }
    ADD_FAILURE() << "no file ending " << suffix;
    return {};
  }
};

// A covered game: each doubtful read keeps its capture with the model it
// was held against, and the files read back to the same read and look.
TEST_F(KeptPicturesTest, ADoubtfulReadKeepsWhatItReadAndTheModel) {
  Read(FullBoard());
  const Board model = state.model.board();
  snapshots.live->Deal(BoardFromText({"AB", "A", "CD"}));
  OnHotkey(state, platform, kF1);
  FireUntilStopped();
  const std::vector<KeptSet> kept = state.kept.TakePending();
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(kDoubtfulReadLimit));

  const std::vector<KeptFile> files = KeptSetFiles(kept.back(), 7);
  std::vector<std::string> names;
  for (const KeptFile& file : files) names.push_back(file.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "000007-doubtful-read.txt", "000007-doubtful-read-model.txt",
                       "000007-doubtful-read-blank.bmp", "000007-doubtful-read-model.bmp",
                       "000007-doubtful-read.bmp"}));
  EXPECT_EQ(FileOf(files, "-read.txt"),
            "reason doubtful-read\n"
            "time " +
                std::to_string(kept.back().ms) +
                "\n"
                "read tiles=5 kinds=4 plausible=0 doubts=odd-kind-count\n"
                "look changed as-model=1 pending=0 drawn=0 changed=208\n" +
                kept.back().facts +
                "\n"
                "decide rule=doubtful-outlasted step=stop\n");
  // The facts kept are those the rule table decides the same on again.
  const std::optional<Facts> facts = ParseFactsLine(kept.back().facts);
  ASSERT_TRUE(facts);
  EXPECT_EQ(Decide(*facts).rule, "doubtful-outlasted");
  EXPECT_TRUE(facts->progress.doubtful_outlasted);
  EXPECT_EQ(FactsLine(*facts), kept.back().facts);

  // The capture reads as the assistant read it.
  Board read;
  RecognitionState recognition;
  EXPECT_EQ(ReadBoard(read, recognition, FileOf(files, "-read.bmp")).summary, kept.back().read);
  // The model's types, as --grid reads them; the first row of the full board.
  const std::string grid = FileOf(files, "-model.txt");
  EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), kRows);
  // The model's pictures and blank give the model's cells back.
  Image model_picture;
  ASSERT_EQ(model_picture.Load(FileOf(files, "-model.bmp")), BmpError::kNone);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    ASSERT_TRUE(model_picture.CutEquals(CaptureRect(PosOf(k)), model.at(k).image)) << k;
  }
  EXPECT_EQ(FileOf(files, "-blank.bmp"), state.model.blank());
}

TEST_F(KeptPicturesTest, TheRunsEndFindingAnotherBoardKeepsTheReadThatFollows) {
  Read(FullBoard());
  OnHotkey(state, platform, kF2);
  // The game deals again while the run waits out its pause.
  for (int i = 0; i < 1000 && state.run.state != RunState::kPausing; ++i) Fire();
  // The loop gives up after 1000 firings, so a run that never pauses fails here instead of
  // hanging, and the new deal is sure to fall within the pause.
  ASSERT_EQ(state.run.state, RunState::kPausing);
  snapshots.live->Deal(testing::StuckButClearableBoard());
  FireUntilStopped();
  const std::vector<KeptSet> kept = state.kept.TakePending();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].reason, KeepReason::kUnlikeModel);
  // The cleared board would count 0 tiles; this count shows that the set holds the read of the new
  // deal.
  EXPECT_EQ(kept[0].read.tiles, testing::StuckButClearableBoard().TileCount());
}

TEST_F(KeptPicturesTest, NothingIsKeptWithTheLogOff) {
  SettingsRead off;
  off.settings.log = false;
  ApplySettings(state, off);
  Read(FullBoard());
  // The same deal that leaves doubtful sets in the first test, so finding none here comes down to
  // the log setting.
  snapshots.live->Deal(BoardFromText({"AB", "A", "CD"}));
  OnHotkey(state, platform, kF1);
  FireUntilStopped();
  EXPECT_FALSE(state.kept.HasPending());
  EXPECT_TRUE(state.log.Pending().empty());
}

TEST(KeptFilesToRemoveTest, OnlyTheNewestSetsStayWithinTheirCountAndBytes) {
  // Two files to a set, so the cases also show that a set goes as a whole.
  const auto set = [](std::uint32_t number, std::uint64_t size) {
    char stem[16];
    std::snprintf(stem, sizeof stem, "%06u", number);
    return std::vector<FileOnDisk>{{std::string(stem) + "-doubtful-read.bmp", size},
                                   {std::string(stem) + "-doubtful-read.txt", 100}};
  };
  struct Case {
    std::string name;
    std::vector<std::vector<FileOnDisk>> sets;
    std::vector<std::uint32_t> removed;
  };
  const std::uint64_t mb = 1024 * 1024;
  // Four sets stay and a fifth goes; two of 5 MB stay and a third goes. In the last case, from the
  // newest back, set 3 stays with 2 MB, set 2 would bring the total to 13 MB and goes, and set 1
  // goes too although it would fit, so no gap is left among the sets that stay.
  const Case cases[] = {
      {"few and small: all stay", {set(1, mb), set(2, mb)}, {}},
      {"one too many: the oldest goes",
       {set(3, mb), set(1, mb), set(2, mb), set(4, mb), set(5, mb)},
       {1}},
      {"too many bytes: the oldest go", {set(1, 5 * mb), set(2, 5 * mb), set(3, 5 * mb)}, {1}},
      {"the newest stays whatever its size", {set(1, mb), set(2, 20 * mb)}, {1}},
      {"a small old set goes after a large one",
       {set(1, mb), set(2, 11 * mb), set(3, 2 * mb)},
       {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither file is a kept picture: they must not be removed, nor counted. With the log's 5 MB
    // added, the case of three 5 MB sets would lose set 2 as well.
    std::vector<FileOnDisk> files = {{"marlovex.log", 5 * mb}, {"notes.txt", 1}};
    for (const auto& s : c.sets) files.insert(files.end(), s.begin(), s.end());
    std::vector<std::string> expected;
    for (const std::uint32_t number : c.removed) {
      // Only the names matter here, so the size is 0.
      for (const FileOnDisk& file : set(number, 0)) expected.push_back(file.name);
    }
    std::vector<std::string> removed = KeptFilesToRemove(files);
    // Sorted so that the order of removal does not matter; the expected names are already in
    // order, by number and then .bmp before .txt.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, expected);
  }
  // One past the highest number, 41, wherever it stands in the list. The 999999 file does not
  // count, as "other" is no reason a set is kept for.
  EXPECT_EQ(
      NextKeptSetNumber(
          {{"000041-no-response.bmp", 1}, {"000009-unlike-model.txt", 1}, {"999999-other.bmp", 1}}),
      42u);
}

}  // namespace
}  // namespace marlovex
