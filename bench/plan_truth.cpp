// Writes the planner survey's ground truth (tests/solver/data/plan_survey.txt):
// every board of every survey family for seeds 1..SEEDS, settled by the
// planner's exhaustive search with a step limit far beyond the assistant's.
// A clear it finds is replayed with the reference link test before it is
// written; a board the long search cannot settle is named on stderr and in
// a comment line, and the run then fails, since the file must hold
// verdicts only.
//
//   marlovex_plan_truth OUT [SEEDS [STEPS]]
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "solver/link.h"
#include "solver/planner.h"
#include "support/replay.h"
#include "support/survey_boards.h"
#include "support/survey_data.h"

namespace {

using namespace marlovex;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: marlovex_plan_truth OUT [SEEDS [STEPS]]\n");
    return 2;
  }
  const int seeds = argc > 2 ? std::atoi(argv[2]) : 250;
  const std::int64_t steps = argc > 3 ? std::atoll(argv[3]) : 2'000'000'000;
  std::ofstream out(argv[1]);
  out << "# The planner survey's ground truth: written by marlovex_plan_truth (" << seeds
      << " seeds a family); the format is in tests/support/survey_data.h.\n";
  int unsettled = 0;
  for (const testing::SurveyFamily& family : testing::SurveyFamilies()) {
    int clearable = 0;
    int dead = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      testing::SurveyEntry entry;
      entry.family = family;
      entry.seed = static_cast<std::uint32_t>(seed);
      const Board board = testing::SurveyBoard(family, entry.seed);
      const Plan plan = PlanFullClear(board, steps);
      if (plan.Clears()) {
        if (!marlovex::testing::ReplayClears(board, plan.pairs)) {
          std::fprintf(stderr, "%s %d: the plan does not replay\n", family.name.data(), seed);
          return 1;
        }
        entry.clearable = true;
        entry.witness = plan.pairs;
        ++clearable;
      } else if (plan.outcome == PlanOutcome::kNoClear) {
        ++dead;
      } else {
        std::fprintf(stderr, "%s %d: unsettled after %lld steps\n", family.name.data(), seed,
                     static_cast<long long>(plan.steps));
        out << "# " << family.name << ' ' << seed << " unsettled\n";
        ++unsettled;
        continue;
      }
      out << testing::FormatSurveyEntry(entry) << '\n';
    }
    std::fprintf(stderr, "%s: %d clearable, %d dead\n", family.name.data(), clearable, dead);
  }
  return out && unsettled == 0 ? 0 : 1;
}
