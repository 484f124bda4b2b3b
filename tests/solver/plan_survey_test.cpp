// A fixed sample of the planner survey's ground truth
// (data/plan_survey.txt), replayed: every witness is a valid clear of its
// board, and the planner settles every sampled board as the truth says,
// clearing those that have a clear and proving the others dead.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "solver/link.h"
#include "solver/never_go.h"
#include "solver/planner.h"
#include "support/replay.h"
#include "support/survey_boards.h"
#include "support/survey_data.h"

namespace marlovex {
namespace {

// Every 97th board: a few from each family, dead and clearable ones, few
// enough to run under the sanitizers.
constexpr std::size_t kSampleStride = 97;

// Plays the pairs on a copy of the board, each of which must be two tiles
// of one type that link at that moment, the earlier cell first; returns the
// board left.
Board Replay(const Board& board, const std::vector<RemovedPair>& pairs) {
  const testing::Replayed replayed = testing::Replay(board, pairs);
  EXPECT_TRUE(replayed.valid) << "pair " << replayed.played << " cannot be played";
  return replayed.left;
}

const std::vector<testing::SurveyEntry>& Survey() {
  static const std::vector<testing::SurveyEntry> entries = [] {
    const auto read = testing::ReadSurveyData(MARLOVEX_PLAN_SURVEY_DATA);
    return read ? *read : std::vector<testing::SurveyEntry>{};
  }();
  return entries;
}

std::vector<testing::SurveyEntry> Sample() {
  std::vector<testing::SurveyEntry> sample;
  for (std::size_t i = 0; i < Survey().size(); i += kSampleStride) sample.push_back(Survey()[i]);
  return sample;
}

TEST(PlanSurveyTest, DataCoversEveryFamilyWithBothVerdicts) {
  ASSERT_FALSE(Survey().empty()) << MARLOVEX_PLAN_SURVEY_DATA;
  std::set<std::string> families;
  bool clearable = false;
  bool dead = false;
  for (const testing::SurveyEntry& entry : Survey()) {
    families.insert(std::string(entry.family.name));
    (entry.clearable ? clearable : dead) = true;
  }
  EXPECT_EQ(families.size(), testing::SurveyFamilies().size());
  EXPECT_TRUE(clearable);
  EXPECT_TRUE(dead);
  // The sample must hold both verdicts too.
  bool sampled_clearable = false;
  bool sampled_dead = false;
  for (const testing::SurveyEntry& entry : Sample()) {
    (entry.clearable ? sampled_clearable : sampled_dead) = true;
  }
  EXPECT_TRUE(sampled_clearable);
  EXPECT_TRUE(sampled_dead);
}

TEST(PlanSurveyTest, WitnessesClearTheirBoards) {
  for (const testing::SurveyEntry& entry : Sample()) {
    if (!entry.clearable) continue;
    SCOPED_TRACE(::testing::Message() << entry.family.name << " " << entry.seed);
    const Board board = testing::SurveyBoard(entry.family, entry.seed);
    EXPECT_EQ(Replay(board, entry.witness).TileCount(), 0);
  }
}

TEST(PlanSurveyTest, PlansSettleEverySampledBoardAsTheTruthSays) {
  for (const testing::SurveyEntry& entry : Sample()) {
    SCOPED_TRACE(::testing::Message() << entry.family.name << " " << entry.seed);
    const Board board = testing::SurveyBoard(entry.family, entry.seed);
    const Plan plan = PlanFullClear(board);
    if (entry.clearable) {
      EXPECT_TRUE(plan.Clears());
      EXPECT_EQ(Replay(board, plan.pairs).TileCount(), 0);
    } else {
      EXPECT_EQ(plan.outcome, PlanOutcome::kNoClear);
      EXPECT_EQ(plan.pairs, ReadingOrderPairs(board));
    }
  }
}

// Dead boards where only a few pairs can ever go, in regions whose states
// multiply: no search settles them within the step limit. The proof that
// some tile never goes settles two of them; the proof by held tiles must
// settle the rest, one in its short try, three only in its long one.
TEST(PlanSurveyTest, ProvesDeadTheBoardsWhereOnlyAFewPairsCanEverGo) {
  for (const auto& [name, seed] :
       std::vector<std::pair<std::string, std::uint32_t>>{{"full36", 69},
                                                          {"full36", 151},
                                                          {"full36", 234},
                                                          {"fill96", 47},
                                                          {"fill96", 64},
                                                          {"full30", 18}}) {
    SCOPED_TRACE(::testing::Message() << name << " " << seed);
    const auto family = testing::FindSurveyFamily(name);
    ASSERT_TRUE(family.has_value());
    const Board board = testing::SurveyBoard(*family, seed);
    const Plan plan = PlanFullClear(board);
    EXPECT_EQ(plan.outcome, PlanOutcome::kNoClear);
    EXPECT_EQ(plan.pairs, ReadingOrderPairs(board));
  }
}

// The proof that some tile never goes runs before any search, so a board
// it wrongly called dead would lose its clear. A third of the survey's
// clearable boards are tried (all of them take seconds under the
// sanitizers), and a dead one the searches take long over shows that it
// settles such boards alone.
TEST(PlanSurveyTest, TheNeverGoProofHoldsAgainstTheTruth) {
  for (std::size_t i = 0; i < Survey().size(); i += 3) {
    const testing::SurveyEntry& entry = Survey()[i];
    if (!entry.clearable) continue;
    SCOPED_TRACE(::testing::Message() << entry.family.name << " " << entry.seed);
    const Board board = testing::SurveyBoard(entry.family, entry.seed);
    EXPECT_FALSE(ProveSomeTileNeverGoes(board, kNeverGoStepLimit).proved);
  }
  const auto family = testing::FindSurveyFamily("scattered36");
  ASSERT_TRUE(family.has_value());
  EXPECT_TRUE(ProveSomeTileNeverGoes(testing::SurveyBoard(*family, 50), kNeverGoStepLimit).proved);
}

// The clearable boards of the survey that take the searches longest: the
// first with the backward row scan alone, which took it three million
// steps; the second now.
TEST(PlanSurveyTest, ClearsTheHardestClearableBoards) {
  for (const auto& [name, seed] :
       std::vector<std::pair<std::string, std::uint32_t>>{{"scattered36", 112}, {"fill96", 157}}) {
    SCOPED_TRACE(::testing::Message() << name << " " << seed);
    const auto family = testing::FindSurveyFamily(name);
    ASSERT_TRUE(family.has_value());
    const Board board = testing::SurveyBoard(*family, seed);
    const Plan plan = PlanFullClear(board);
    EXPECT_EQ(plan.outcome, PlanOutcome::kSearchClears);
    EXPECT_EQ(Replay(board, plan.pairs).TileCount(), 0);
  }
}

}  // namespace
}  // namespace marlovex
