// The pairs seen removed are held for as long as a game may draw them, and
// no longer: a tile put back after that is a tile again.
#include "assistant/removals_seen.h"

#include <gtest/gtest.h>

#include <vector>

namespace marlovex {
namespace {

const RemovedPair kA{{1, 1}, {2, 1}};
const RemovedPair kB{{5, 5}, {5, 6}};

TEST(RemovalsSeenTest, HoldsEachPairForABoundedTimeFromItsLastSighting) {
  RemovalsSeen seen;
  seen.Note(kA, 1000);
  seen.Note(std::vector<RemovedPair>{kB}, 2500);
  struct Case {
    std::int64_t now_ms;
    std::vector<RemovedPair> lately;
  };
  const Case cases[] = {
      {1000, {kA, kB}}, {2999, {kA, kB}}, {3000, {kB}}, {4499, {kB}}, {4500, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now_ms);
    EXPECT_EQ(seen.Lately(c.now_ms), c.lately);
  }
  // Seen gone again: held from then, once.
  seen.Note(kA, 4000);
  EXPECT_EQ(seen.Lately(4100), (std::vector<RemovedPair>{kB, kA}));
  EXPECT_EQ(seen.Lately(5000), (std::vector<RemovedPair>{kA}));
  seen.Clear();
  EXPECT_TRUE(seen.Lately(4100).empty());
}

}  // namespace
}  // namespace marlovex
