// What the game draws for a while after a removal, as games of this kind do:
// the link's path as a line through the centres of the cells it crosses, and
// the two removed tiles faded or flashing before their cells go blank. These
// are pictures only: the board changes at once on the removal, and presses
// and the link rule never see an effect.
#pragma once

#include <cstdint>
#include <vector>

#include "game_board.h"

namespace marlovex::practice {

enum class FadeStyle {
  kFaded,  // each pixel of the tile halfway to the background
  kFlash,  // the tile and a blank cell in turn
};

// 0 ms turns an effect off; all off is the default, a game that draws each
// removal at once.
struct EffectSettings {
  int link_line_ms = 0;
  int fade_ms = 0;
  FadeStyle fade = FadeStyle::kFaded;

  bool AnyOn() const { return link_line_ms > 0 || fade_ms > 0; }
};

// A flashing tile shows for this long, then the blank cell for as long.
inline constexpr int kFlashPhaseMs = 60;

// How a removed tile's cell looks while its fade lives.
enum class RemovedTileLook { kGone, kFaded, kWhole };

struct LiveRemoval {
  LinkPath path;  // first tile to second
  TileKind kind = kBlank;
  std::int64_t at_ms = 0;
};

// The removals whose effects are still being drawn; several may overlap, as
// a burst of clicks removes pairs faster than their effects end.
class RemovalEffects {
 public:
  RemovalEffects() = default;
  explicit RemovalEffects(EffectSettings settings) : settings_(settings) {}

  const EffectSettings& settings() const { return settings_; }
  const std::vector<LiveRemoval>& live() const { return live_; }
  bool empty() const { return live_.empty(); }

  // A removal made at now_ms; kept only when some effect is on.
  void Add(const LinkPath& path, TileKind kind, std::int64_t now_ms);

  // Forgets the removals whose every effect has ended by now_ms.
  void DropEnded(std::int64_t now_ms);

  // A new round or a reshuffle: what was being drawn belongs to the old board.
  void Clear() { live_.clear(); }

  bool LineShown(const LiveRemoval& removal, std::int64_t now_ms) const;
  RemovedTileLook TileLook(const LiveRemoval& removal, std::int64_t now_ms) const;

 private:
  EffectSettings settings_;
  std::vector<LiveRemoval> live_;
};

}  // namespace marlovex::practice
