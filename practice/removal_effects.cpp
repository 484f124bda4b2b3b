/*
 * Keeps each removal with its start time and derives what to draw from the now_ms passed in;
 * nothing here reads a clock, so Add and the queries must share one time scale.
 */
#include "removal_effects.h"

#include <algorithm>
#include <cassert>

namespace marlovex::practice {

void RemovalEffects::Add(const LinkPath& path, TileKind kind, std::int64_t now_ms) {
  assert(path.count >= 2 && kind != kBlank);
  if (!settings_.AnyOn()) return;
  live_.push_back({path, kind, now_ms});
}

void RemovalEffects::DropEnded(std::int64_t now_ms) {
  // The longer effect decides: with a 200 ms line and a 500 ms fade, an entry stays until its age
  // is 500.
  const int longest = std::max(settings_.link_line_ms, settings_.fade_ms);
  std::erase_if(live_, [&](const LiveRemoval& r) { return now_ms - r.at_ms >= longest; });
}

bool RemovalEffects::LineShown(const LiveRemoval& removal, std::int64_t now_ms) const {
  const std::int64_t age = now_ms - removal.at_ms;
  return age >= 0 && age < settings_.link_line_ms;
}

RemovedTileLook RemovalEffects::TileLook(const LiveRemoval& removal, std::int64_t now_ms) const {
  const std::int64_t age = now_ms - removal.at_ms;
  if (age < 0 || age >= settings_.fade_ms) return RemovedTileLook::kGone;
  if (settings_.fade == FadeStyle::kFaded) return RemovedTileLook::kFaded;
  // Ages 0..59 show the tile, 60..119 the blank, 120..179 the tile again.
  return age / kFlashPhaseMs % 2 == 0 ? RemovedTileLook::kWhole : RemovedTileLook::kGone;
}

}  // namespace marlovex::practice
