#include "assistant/settings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

namespace marlovex {
namespace {

constexpr std::string_view kSection = "marlovex";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Our keys, in the order a new file lists them.
enum class Field : std::size_t {
  kSpeed,
  kPlanning,
  kKeyReadBoard,
  kKeyOnePair,
  kKeyAll,
  kKeyHint,
  kKeyMode,
  kWindowX,
  kWindowY,
  kLog,
  kCount,
};
constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::kCount);

constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "speed",    "planning", "key_read_board", "key_one_pair", "key_all_pairs",
    "key_hint", "key_mode", "window_x",       "window_y",     "log",
};

constexpr std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

Field KeyField(KeyAction action) {
  return static_cast<Field>(Index(Field::kKeyReadBoard) + static_cast<std::size_t>(action));
}

// Positions further out than any desktop reaches are taken for damage.
constexpr std::int32_t kMaxCoordinate = 100000;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// One line of the file: its text and the end it had ("\r\n", "\n", a lone
// "\r", or none for a last line without one). The reader and the writer
// both see the file through this one split, so a line one of them takes for
// a section header is one to the other as well. A lone CR ends a line too
// (old Mac files, some editors' mixed ends): taken as text, it hid a header
// ending the file from the reader while the writer put our missing keys
// under it, and those keys then read back as their defaults.
struct Line {
  std::string_view text;
  std::string_view end;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::size_t end_start = text.find_first_of("\r\n");
    if (end_start == std::string_view::npos) {
      lines.push_back({text, {}});
      break;
    }
    const bool crlf =
        text[end_start] == '\r' && end_start + 1 < text.size() && text[end_start + 1] == '\n';
    const std::size_t end_size = crlf ? 2 : 1;
    lines.push_back({text.substr(0, end_start), text.substr(end_start, end_size)});
    text.remove_prefix(end_start + end_size);
  }
  return lines;
}

// Whether `out` ends inside a line, one the text it came from left without
// an end: what follows must start a line of its own.
bool EndsInsideALine(std::string_view out) {
  return !out.empty() && out.back() != '\n' && out.back() != '\r';
}

// What a line is to the reader.
struct Parsed {
  enum class Kind { kOther, kSectionLine, kKey } kind = Kind::kOther;
  bool ours = false;           // kSectionLine: whether it opens [marlovex]
  std::optional<Field> field;  // kKey: one of ours, or nothing for an unknown key
  std::string_view value;
};

Parsed ParseLine(std::string_view text, bool first_line) {
  if (first_line && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  text = Trim(text);
  Parsed parsed;
  if (text.empty() || text.front() == ';' || text.front() == '#') return parsed;
  if (text.front() == '[' && text.back() == ']' && text.size() >= 2) {
    parsed.kind = Parsed::Kind::kSectionLine;
    parsed.ours = EqualsIgnoringCase(Trim(text.substr(1, text.size() - 2)), kSection);
    return parsed;
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return parsed;
  parsed.kind = Parsed::Kind::kKey;
  const std::string_view name = Trim(text.substr(0, equals));
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (EqualsIgnoringCase(name, kFieldNames[i])) parsed.field = static_cast<Field>(i);
  }
  parsed.value = Trim(text.substr(equals + 1));
  return parsed;
}

// Walks the lines, telling `visit` each with what it is and whether it lies
// in one of our sections; returns nothing.
void ForEachLine(const std::vector<Line>& lines,
                 const std::function<void(std::size_t, const Parsed&, bool)>& visit) {
  bool in_ours = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Parsed parsed = ParseLine(lines[i].text, i == 0);
    if (parsed.kind == Parsed::Kind::kSectionLine) in_ours = parsed.ours;
    visit(i, parsed, in_ours);
  }
}

std::optional<std::int32_t> ParseInteger(std::string_view text, std::int32_t low,
                                         std::int32_t high) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Nine digits stay inside int32_t; every range here is far inside that.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  for (const std::string_view yes : {"1", "true", "on", "yes"}) {
    if (EqualsIgnoringCase(text, yes)) return true;
  }
  for (const std::string_view no : {"0", "false", "off", "no"}) {
    if (EqualsIgnoringCase(text, no)) return false;
  }
  return std::nullopt;
}

// The setting's name in the note.
std::u16string NoteName(Field field) {
  switch (field) {
    case Field::kSpeed:
      return u"速度";
    case Field::kPlanning:
      return u"规划";
    case Field::kKeyReadBoard:
    case Field::kKeyOnePair:
    case Field::kKeyAll:
    case Field::kKeyHint:
      return std::u16string(
                 ActionName(static_cast<KeyAction>(Index(field) - Index(Field::kKeyReadBoard)))) +
             u"键";
    case Field::kKeyMode:
      return u"热键模式";
    case Field::kLog:
      return u"日志";
    case Field::kWindowX:
    case Field::kWindowY:
    case Field::kCount:
      break;
  }
  return u"窗口位置";
}

std::u16string JoinNote(const std::vector<std::u16string>& names) {
  if (names.empty()) return {};
  std::u16string note = u"设置文件有误，已用默认值：";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) note += u"、";
    note += names[i];
  }
  return note;
}

std::string FieldValue(Field field, const Settings& settings) {
  switch (field) {
    case Field::kSpeed:
      return std::to_string(settings.speed);
    case Field::kPlanning:
      return settings.planning ? "1" : "0";
    case Field::kKeyReadBoard:
    case Field::kKeyOnePair:
    case Field::kKeyAll:
    case Field::kKeyHint:
      return KeyNameAscii(settings.keys.keys[Index(field) - Index(Field::kKeyReadBoard)]);
    case Field::kKeyMode:
      return std::string(KeyModeName(settings.key_mode));
    case Field::kWindowX:
      return std::to_string(settings.window_position->x);
    case Field::kWindowY:
      return std::to_string(settings.window_position->y);
    case Field::kLog:
      return settings.log ? "1" : "0";
    case Field::kCount:
      break;
  }
  return {};
}

bool HasField(Field field, const Settings& settings) {
  return (field != Field::kWindowX && field != Field::kWindowY) ||
         settings.window_position.has_value();
}

}  // namespace

SettingsRead ParseSettings(std::string_view text) {
  // The value each field was given, if given exactly once.
  std::array<std::optional<std::string_view>, kFieldCount> values;
  std::array<int, kFieldCount> times{};
  ForEachLine(SplitLines(text), [&](std::size_t, const Parsed& parsed, bool in_ours) {
    if (!in_ours || parsed.kind != Parsed::Kind::kKey || !parsed.field) return;
    const std::size_t i = Index(*parsed.field);
    ++times[i];
    values[i] = parsed.value;
  });

  SettingsRead read;
  Settings& settings = read.settings;
  std::vector<std::u16string> bad;
  // Given and good: true; given and bad (or twice): false, named in the
  // note; not given: nothing.
  const auto given = [&](Field field) -> std::optional<std::string_view> {
    const std::size_t i = Index(field);
    if (times[i] == 0) return std::nullopt;
    if (times[i] > 1) return std::string_view();  // no value parses from ""
    return values[i];
  };
  const auto note = [&](Field field) {
    const std::u16string name = NoteName(field);
    if (std::find(bad.begin(), bad.end(), name) == bad.end()) bad.push_back(name);
  };

  if (const auto value = given(Field::kSpeed)) {
    if (const auto speed = ParseInteger(*value, kSpeedMin, kSpeedMax)) {
      settings.speed = *speed;
    } else {
      note(Field::kSpeed);
    }
  }
  if (const auto value = given(Field::kPlanning)) {
    if (const auto planning = ParseBool(*value)) {
      settings.planning = *planning;
    } else {
      note(Field::kPlanning);
    }
  }
  for (const KeyAction action : kKeyActions) {
    if (const auto value = given(KeyField(action))) {
      if (const auto key = ParseKeyName(*value)) {
        settings.keys[action] = *key;
      } else {
        note(KeyField(action));
      }
    }
  }
  if (FindConflict(settings.keys)) {
    settings.keys = KeyBindings{};
    bad.push_back(u"热键");
  }
  if (const auto value = given(Field::kKeyMode)) {
    if (const auto mode = ParseKeyMode(*value)) {
      settings.key_mode = *mode;
    } else {
      note(Field::kKeyMode);
    }
  }
  const auto x = given(Field::kWindowX);
  const auto y = given(Field::kWindowY);
  if (x || y) {
    const auto left = ParseInteger(x.value_or(""), -kMaxCoordinate, kMaxCoordinate);
    const auto top = ParseInteger(y.value_or(""), -kMaxCoordinate, kMaxCoordinate);
    if (left && top) {
      settings.window_position = WindowPosition{*left, *top};
    } else {
      note(Field::kWindowX);
    }
  }
  if (const auto value = given(Field::kLog)) {
    if (const auto log = ParseBool(*value)) {
      settings.log = *log;
    } else {
      note(Field::kLog);
    }
  }
  read.note = JoinNote(bad);
  return read;
}

SettingsRead LoadSettings(SettingsFileState state, std::string_view bytes) {
  switch (state) {
    case SettingsFileState::kRead:
      return ParseSettings(bytes);
    case SettingsFileState::kTooLarge:
      return {Settings{}, u"设置文件过大，已用默认值"};
    case SettingsFileState::kUnreadable:
      return {Settings{}, u"无法读取设置文件，已用默认值"};
    case SettingsFileState::kMissing:
      break;
  }
  return {};
}

std::string FormatSettings(std::string_view original, const Settings& settings) {
  const std::vector<Line> lines = SplitLines(original);
  const std::string_view newline =
      !lines.empty() && !lines.front().end.empty() ? lines.front().end : std::string_view("\r\n");

  // What becomes of each line: kept, replaced by one of ours, or dropped.
  std::vector<std::optional<std::string>> replaced(lines.size());
  std::vector<bool> dropped(lines.size(), false);
  std::array<bool, kFieldCount> written{};
  // The last non-blank line of the first of our sections, after which the
  // keys it lacks go; nothing when the file has no such section.
  std::optional<std::size_t> first_section_end;
  bool first_section_done = false;
  ForEachLine(lines, [&](std::size_t i, const Parsed& parsed, bool in_ours) {
    if (parsed.kind == Parsed::Kind::kSectionLine && !in_ours && first_section_end) {
      first_section_done = true;
    }
    if (in_ours && !first_section_done && !Trim(lines[i].text).empty()) first_section_end = i;
    if (!in_ours || parsed.kind != Parsed::Kind::kKey || !parsed.field) return;
    const Field field = *parsed.field;
    const std::size_t f = Index(field);
    if (written[f] || !HasField(field, settings)) {
      dropped[i] = true;
      return;
    }
    written[f] = true;
    replaced[i] = std::string(kFieldNames[f]) + "=" + FieldValue(field, settings);
  });

  std::string missing;
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    const Field field = static_cast<Field>(f);
    if (written[f] || !HasField(field, settings)) continue;
    missing += kFieldNames[f];
    missing += '=';
    missing += FieldValue(field, settings);
    missing += newline;
  }

  std::string out;
  out.reserve(original.size() + missing.size() + 32);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!dropped[i]) {
      // Line 0 is never one of our keys (they follow a section line), so a
      // byte order mark is always kept with the text it starts.
      out += replaced[i] ? std::string_view(*replaced[i]) : lines[i].text;
      out += lines[i].end;
    }
    if (first_section_end == i && !missing.empty()) {
      // A last line without its end gets one before ours follow.
      if (EndsInsideALine(out)) out += newline;
      out += missing;
      missing.clear();
    }
  }
  if (!missing.empty()) {
    if (EndsInsideALine(out)) out += newline;
    if (!out.empty()) out += newline;
    out += "[";
    out += kSection;
    out += "]";
    out += newline;
    out += missing;
  }
  return out;
}

bool IsPlaceVisible(PixelRect window, const std::vector<PixelRect>& work_areas) {
  if (window.IsEmpty()) return false;
  const PixelRect grip{window.x, window.y, window.width, kGripHeight};
  const std::int32_t needed = std::min(kGripWidth, window.width);
  return std::any_of(work_areas.begin(), work_areas.end(), [&](const PixelRect& area) {
    const PixelRect shown = Intersection(grip, area);
    return shown.width >= needed && shown.height == kGripHeight;
  });
}

}  // namespace marlovex
