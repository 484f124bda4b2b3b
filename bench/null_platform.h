// A platform of nothing, for timing the run's own work: no window, no
// picture, every click posted, a timer that always starts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "assistant/platform.h"

namespace marlovex::bench {

class NoWindows final : public WindowLocator {
 public:
  std::vector<WindowEntry> FindWindowsByFilters(std::u16string_view) override { return {}; }
};
class NoPictures final : public SnapshotSource {
 public:
  Capture WindowSnapshot(WindowHandle) override { return {}; }
};
class NoClicks final : public MessagePoster {
 public:
  PostResult Post(WindowHandle, std::uint32_t, std::uint64_t, std::int64_t) override {
    return PostResult::kPosted;
  }
};
class NoTimer final : public RunTimer {
 public:
  bool Start(std::int32_t) override { return true; }
  void Stop() override {}
};

}  // namespace marlovex::bench
