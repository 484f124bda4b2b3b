/*
 * Gives each capture way its log word and picks the way to keep from the tried outcomes, in three
 * falling preferences.
 */
#include "gamewin/capture_way.h"

#include <algorithm>

namespace marlovex {

std::string_view CaptureWayCode(CaptureWay way) {
  switch (way) {
    case CaptureWay::kGameContext:
      return "game-context";
    case CaptureWay::kPrintWindow:
      return "print-window";
    case CaptureWay::kWindowDc:
      return "window-dc";
    case CaptureWay::kScreen:
      return "screen";
  }
  return "?";
}

std::optional<CaptureWay> ChooseCaptureWay(const std::vector<WayOutcome>& tried) {
  if (tried.empty()) return std::nullopt;
  const auto exact = std::find_if(tried.begin(), tried.end(), [](const WayOutcome& o) {
    return o.picture && o.own_size && o.plausible;
  });
  if (exact != tried.end()) return exact->way;
  // Matched by way alone, its flags unread: after an implausible game-context outcome, a window-dc
  // outcome is chosen even with picture false.
  const auto window_dc = std::find_if(tried.begin(), tried.end(), [](const WayOutcome& o) {
    return o.way == CaptureWay::kWindowDc;
  });
  if (window_dc != tried.end()) return window_dc->way;
  return tried.front().way;
}

}  // namespace marlovex
