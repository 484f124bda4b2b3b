// The planner measured against the survey's ground truth
// (tests/solver/data/plan_survey.txt, written by marlovex_plan_truth): every
// board is planned once with the assistant's own step limit, and each
// family's row says how many boards some order clears, how many of those
// the plan clears, how many the plan proves dead, how many it leaves
// unsettled (out of steps), and the spread of planning time (processor
// time of this thread, this build). A plan that contradicts the truth (a
// board called dead that has a clear, or a plan that does not replay) is
// named on stderr and fails the run.
//
//   marlovex_plan_survey [DATA [FAMILY | FAMILY:SEED ...]]
//
// FAMILY:SEED picks one board, so the hard ones can be rerun alone.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "solver/link.h"
#include "solver/planner.h"
#include "support/replay.h"
#include "support/survey_boards.h"
#include "support/survey_data.h"

namespace {

using namespace marlovex;

struct Row {
  std::string family;
  int boards = 0;
  int clearable = 0;
  int dead = 0;
  int cleared = 0;
  int proved_dead = 0;
  int unsettled = 0;
  std::vector<double> ms;
};

// This thread's processor time: the machine is shared.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

void PrintRow(const Row& row) {
  std::printf("| %s | %d | %d | %d | %d/%d | %d | %.2f | %.2f | %.2f | %d |\n", row.family.c_str(),
              row.boards, row.clearable, row.dead, row.cleared, row.clearable, row.proved_dead,
              Percentile(row.ms, 0.5), Percentile(row.ms, 0.99),
              row.ms.empty() ? 0.0 : *std::max_element(row.ms.begin(), row.ms.end()),
              row.unsettled);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : MARLOVEX_PLAN_SURVEY_DATA;
  std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
  const auto entries = testing::ReadSurveyData(path);
  if (!entries) {
    std::fprintf(stderr, "%s: cannot read the survey data\n", path.c_str());
    return 2;
  }
  std::printf(
      "| family | boards | clearable | dead | cleared/clearable | proved dead | median ms | p99 "
      "ms | max ms | unsettled |\n|---|---|---|---|---|---|---|---|---|---|\n");
  std::vector<Row> rows;
  Row all;
  all.family = "all";
  double worst_ms = -1;
  std::string worst;
  int wrong = 0;
  for (const testing::SurveyEntry& entry : *entries) {
    const std::string family(entry.family.name);
    const std::string one = family + ":" + std::to_string(entry.seed);
    if (!only.empty() && std::find(only.begin(), only.end(), family) == only.end() &&
        std::find(only.begin(), only.end(), one) == only.end()) {
      continue;
    }
    if (rows.empty() || rows.back().family != family) {
      if (!rows.empty()) PrintRow(rows.back());
      rows.push_back(Row{});
      rows.back().family = family;
    }
    const Board board = testing::SurveyBoard(entry.family, entry.seed);
    const double start = ThreadMs();
    const Plan plan = PlanFullClear(board);
    const double ms = ThreadMs() - start;
    const std::string name = family + " " + std::to_string(entry.seed);
    if (ms > worst_ms) {
      worst_ms = ms;
      worst = name;
    }
    for (Row* row : {&rows.back(), &all}) {
      ++row->boards;
      row->ms.push_back(ms);
      (entry.clearable ? row->clearable : row->dead) += 1;
      row->cleared += plan.Clears() ? 1 : 0;
      row->proved_dead += plan.outcome == PlanOutcome::kNoClear ? 1 : 0;
      row->unsettled += plan.outcome == PlanOutcome::kGaveUp ? 1 : 0;
    }
    if (plan.outcome == PlanOutcome::kGaveUp) {
      std::fprintf(stderr, "%s: unsettled after %lld steps (%.1f ms)\n", name.c_str(),
                   static_cast<long long>(plan.steps), ms);
    }
    if ((plan.Clears() && !marlovex::testing::ReplayClears(board, plan.pairs)) ||
        (plan.Clears() && !entry.clearable) ||
        (plan.outcome == PlanOutcome::kNoClear && entry.clearable)) {
      std::fprintf(stderr, "%s: the plan contradicts the survey's verdict\n", name.c_str());
      ++wrong;
    }
  }
  if (!rows.empty()) PrintRow(rows.back());
  PrintRow(all);
  std::printf("\nslowest board: %s, %.2f ms\n", worst.c_str(), worst_ms);
  return wrong == 0 ? 0 : 1;
}
