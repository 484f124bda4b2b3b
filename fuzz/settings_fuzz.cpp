// Any bytes in the settings file must read without harm, and saving must
// never lose a setting: what is saved reads back as saved, with no note,
// and saving the saved file again changes nothing. The first bytes choose
// the settings saved; the rest is the file found on disk. The settings the
// file itself gives are saved over it as well, as a start then a change
// would.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assistant/settings.h"

namespace {

void Fail(const char* condition, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, line, condition);
  std::abort();
}
#define REQUIRE(condition) ((condition) ? void() : Fail(#condition, __LINE__))

// Keys any settings may hold, all bindable and none repeated within one
// choice below.
constexpr std::uint32_t kKeys[] = {0x24, 0x70, 0x71, 0x72, 0x73, 0x74, 0x41, 0x30};

// Settings chosen by eight bytes.
marlovex::Settings Chosen(const std::uint8_t* data) {
  using namespace marlovex;
  Settings settings;
  settings.speed = kSpeedMin + data[0] % (kSpeedMax - kSpeedMin + 1);
  settings.planning = (data[1] & 1) != 0;
  settings.key_mode = (data[1] & 2) != 0 ? KeyMode::kAlways : KeyMode::kWhilePlaying;
  settings.log = (data[1] & 4) == 0;
  // Four different keys: a rotation of the list, each with its own modifiers.
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    settings.keys.keys[i] = {kKeys[(data[2] + i) % std::size(kKeys)],
                             static_cast<std::uint32_t>(data[3 + i] & kModifierMask)};
  }
  if (data[7] & 1) {
    settings.window_position =
        WindowPosition{static_cast<std::int32_t>(data[7]) * 391 - 50000, -data[2] * 7};
  }
  return settings;
}

void RequireSavesKeep(std::string_view file, const marlovex::Settings& settings) {
  using namespace marlovex;
  const std::string saved = FormatSettings(file, settings);
  const SettingsRead read = ParseSettings(saved);
  REQUIRE(read.settings == settings);
  REQUIRE(read.note.empty());
  REQUIRE(FormatSettings(saved, settings) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace marlovex;
  if (size < 8) return 0;
  const std::string_view file(reinterpret_cast<const char*>(data + 8), size - 8);
  const SettingsRead found = ParseSettings(file);
  RequireSavesKeep(file, found.settings);
  RequireSavesKeep(file, Chosen(data));
  return 0;
}
