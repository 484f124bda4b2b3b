// What the assistant remembers between starts: the speed, planning, the
// four keys and when they are held, where its window was, and whether it
// keeps its run log. Kept as an
// INI file the player may edit by hand (UTF-8, a [marlovex] section of
// key=value lines), so reading it expects anything: each bad value falls
// back to its default and is named in one note for the status line, and
// writing it back changes only our own values, keeping every other line,
// section and comment as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/key_binding.h"
#include "assistant/key_policy.h"
#include "assistant/speed.h"
#include "image/pixel_rect.h"

namespace marlovex {

// The main window's outer top-left corner, in screen coordinates.
struct WindowPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

struct Settings {
  SpeedSetting speed = kSpeedInitial;  // kSpeedMin..kSpeedMax
  bool planning = true;
  KeyBindings keys;  // never two actions on one key
  KeyMode key_mode = KeyMode::kWhilePlaying;
  // Nothing: the window opens where it always has.
  std::optional<WindowPosition> window_position;
  // The run log and the pictures kept for a report ("log=0" in the file
  // turns both off).
  bool log = true;
  friend bool operator==(const Settings&, const Settings&) = default;
};

struct SettingsRead {
  Settings settings;
  // For the status line: what fell back to its default and why; empty when
  // everything read was good (or there was nothing to read).
  std::u16string note;
};

// Reads settings from the file's text. Lines outside the [marlovex]
// section, comments (';' or '#') and unknown keys are ignored; section and
// key names are compared without case, as GetPrivateProfileString does. A
// value that is out of range, not a number, given twice, or not one we
// know makes that setting its default and is named in the note ("设置文件有误，
// 已用默认值：速度、提示键"). Two actions on one key put all four keys back to
// their defaults. A UTF-8 byte order mark is taken as it comes; a line ends
// at CRLF, LF or a lone CR, for FormatSettings as well.
SettingsRead ParseSettings(std::string_view text);

// How reading the file went, for LoadSettings.
enum class SettingsFileState {
  kMissing,     // no file yet: the defaults, and nothing to say
  kRead,        // the bytes are the whole file
  kTooLarge,    // over the size a settings file can have: not read
  kUnreadable,  // there, but could not be read (locked, no access)
};

// ParseSettings for a file that was read; the defaults with a note saying
// why for one that could not be.
SettingsRead LoadSettings(SettingsFileState state, std::string_view bytes);

// The text to write: `original` (the text last read, empty for a new file)
// with our values set in place. The first line of each of our keys is
// rewritten, keeping its line end, and later repeats of it are dropped;
// keys it lacks go after the last line of its first [marlovex] section, or
// in a new section at the end. Every other line stays byte for byte, a byte
// order mark included. New lines end as the original's first line does
// (CRLF for a new file, as Notepad writes).
std::string FormatSettings(std::string_view original, const Settings& settings);

// How much of a window's caption must show for the player to see and drag
// it: a strip kGripHeight tall along its top, at least kGripWidth of it
// (all of it, for a narrower window).
inline constexpr std::int32_t kGripWidth = 64;
inline constexpr std::int32_t kGripHeight = 16;

// Whether a window at `window` (outer rectangle, screen coordinates) could
// be seen and moved: its grip lies inside the work area of one monitor
// (`work_areas`, as GetMonitorInfoW's rcWork gives them). A position saved
// on a monitor since unplugged, or under a taskbar, fails, and the window
// should open at its usual place instead.
bool IsPlaceVisible(PixelRect window, const std::vector<PixelRect>& work_areas);

}  // namespace marlovex
