// Offline measurement of the planner over seeded full boards: how many
// boards some order clears, how many the fixed order clears, how many the
// plan clears, and how long planning takes. Boards the plan does not clear
// are settled by the dead-board proof or by a search with a far larger step
// limit. Not part of the test suite: it runs for minutes.
//
//   marlovex_plan_survey [BOARDS [LONG_STEPS [KINDS...]]]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "solver/planner.h"
#include "support/seeded_board.h"

namespace {

using marlovex::Plan;
using marlovex::PlanOutcome;

struct Row {
  int boards = 0;
  int clearable = 0;
  int dead = 0;
  int unsettled = 0;
  int by_reading_order = 0;
  int by_plan = 0;
  std::vector<double> ms;           // plan time of every board
  std::vector<double> searched_ms;  // plan time where the fixed order did not clear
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

void PrintTimes(const char* what, const std::vector<double>& ms) {
  std::printf("  %-22s n=%zu median %.3f ms  p95 %.3f ms  p99 %.3f ms  max %.3f ms\n", what,
              ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.95), Percentile(ms, 0.99),
              ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

int main(int argc, char** argv) {
  const int boards = argc > 1 ? std::atoi(argv[1]) : 500;
  const std::int64_t long_steps = argc > 2 ? std::atoll(argv[2]) : 20'000'000;
  std::vector<int> kinds_list;
  for (int i = 3; i < argc; ++i) kinds_list.push_back(std::atoi(argv[i]));
  if (kinds_list.empty()) kinds_list = {26, 30, 36};

  std::printf(
      "| kinds | boards | clearable | dead | unsettled | reading order clears | plan clears |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  std::vector<Row> rows;
  for (const int kinds : kinds_list) {
    Row row;
    for (int seed = 1; seed <= boards; ++seed) {
      const marlovex::Board board =
          marlovex::testing::SeededFullBoard(kinds, static_cast<std::uint32_t>(seed));
      const double start = ThreadMs();
      const Plan plan = marlovex::PlanFullClear(board);
      const double ms = ThreadMs() - start;
      ++row.boards;
      row.ms.push_back(ms);
      if (plan.outcome != PlanOutcome::kReadingOrderClears) row.searched_ms.push_back(ms);
      if (plan.outcome == PlanOutcome::kReadingOrderClears) ++row.by_reading_order;
      if (plan.Clears()) {
        ++row.by_plan;
        ++row.clearable;
        continue;
      }
      if (plan.outcome == PlanOutcome::kNoClear) {
        ++row.dead;
        continue;
      }
      const Plan settled = marlovex::PlanFullClear(board, long_steps);
      if (settled.Clears()) {
        ++row.clearable;
        std::fprintf(stderr, "kinds %d seed %d: cleared by the long search (%lld steps)\n", kinds,
                     seed, static_cast<long long>(settled.steps));
      } else if (settled.outcome == PlanOutcome::kNoClear) {
        ++row.dead;
      } else {
        ++row.unsettled;
        std::fprintf(stderr, "kinds %d seed %d: unsettled\n", kinds, seed);
      }
    }
    std::printf("| %d | %d | %d | %d | %d | %d | %d |\n", kinds, row.boards, row.clearable,
                row.dead, row.unsettled, row.by_reading_order, row.by_plan);
    std::fflush(stdout);
    rows.push_back(std::move(row));
  }
  std::printf("\nplan time (processor time, this build):\n");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::printf(" %d kinds\n", kinds_list[i]);
    PrintTimes("all boards", rows[i].ms);
    PrintTimes("fixed order stuck", rows[i].searched_ms);
  }
  return 0;
}
