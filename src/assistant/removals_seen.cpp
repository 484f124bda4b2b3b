/*
 * Keeps one timed entry per pair; Lately checks ages itself, so expired entries may linger until
 * the next Note.
 */
#include "assistant/removals_seen.h"

#include <algorithm>

namespace marlovex {

void RemovalsSeen::Note(const RemovedPair& pair, std::int64_t now_ms) {
  // Erasing an equal pair first restarts its time instead of listing it twice.
  std::erase_if(seen_,
                [&](const Seen& seen) { return !Recent(seen, now_ms) || seen.pair == pair; });
  seen_.push_back({pair, now_ms});
}

void RemovalsSeen::Note(const std::vector<RemovedPair>& pairs, std::int64_t now_ms) {
  for (const RemovedPair& pair : pairs) Note(pair, now_ms);
}

std::vector<RemovedPair> RemovalsSeen::Lately(std::int64_t now_ms) const {
  std::vector<RemovedPair> lately;
  for (const Seen& seen : seen_) {
    if (Recent(seen, now_ms)) lately.push_back(seen.pair);
  }
  return lately;
}

}  // namespace marlovex
