/*
 * Checks that INI-like text becomes a Settings value plus a note for the user, and that a Settings
 * value can be merged back into existing text. LoadSettings looks at the file's state first and
 * hands over the text for parsing when it was read; FormatSettings takes the old text as well, so
 * foreign lines survive. Several tests feed the writer's result to ParseSettings, so reader and
 * writer must agree on where lines, sections and keys begin and end. The last test decides whether
 * a window rectangle can still be reached on the given monitors.
 */
#include "assistant/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace marlovex {
namespace {

// Serves failure messages alone: each UTF-16 unit outside ASCII prints as one '?', so a Chinese
// note shows its length but not its words. The comparisons themselves use the full text.
std::string Narrow(const std::u16string& text) {
  std::string out;
  for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

TEST(ParseSettingsTest, NoFileAndAnEmptyOneGiveTheDefaultsWithoutANote) {
  const Settings defaults;
  EXPECT_EQ(defaults.speed, 10);
  EXPECT_TRUE(defaults.planning);
  EXPECT_TRUE(defaults.log);
  EXPECT_EQ(defaults.keys, KeyBindings{});
  EXPECT_EQ(defaults.key_mode, KeyMode::kWhilePlaying);
  EXPECT_EQ(defaults.window_position, std::nullopt);
  // A missing file counts as a normal start, so its note stays empty, unlike the too large and
  // unreadable states tested below.
  for (const SettingsRead& read :
       {LoadSettings(SettingsFileState::kMissing, ""), ParseSettings(""), ParseSettings("\n\n")}) {
    EXPECT_EQ(read.settings, defaults);
    EXPECT_EQ(read.note, u"");
  }
}

TEST(ParseSettingsTest, ReadsEveryValue) {
  const SettingsRead read = ParseSettings(
      "[marlovex]\n"
      "speed=37\n"
      "planning=off\n"
      "key_read_board=Ctrl+Home\n"
      "key_one_pair=Alt+1\n"
      "key_all_pairs=F2\n"
      "key_hint=Shift+Win+F3\n"
      "key_mode=always\n"
      "window_x=-1200\n"
      "window_y=340\n"
      "log=no\n");
  // The binding for kAll is not set here because F2, the value in the text, is already its
  // default.
  Settings expected;
  expected.speed = 37;
  expected.planning = false;
  expected.keys[KeyAction::kReadBoard] = {0x24, kModifierControl};
  expected.keys[KeyAction::kOnePair] = {'1', kModifierAlt};
  expected.keys[KeyAction::kHint] = {0x72, kModifierShift | kModifierWin};
  expected.key_mode = KeyMode::kAlways;
  expected.window_position = WindowPosition{-1200, 340};
  expected.log = false;
  EXPECT_EQ(read.settings, expected);
  EXPECT_EQ(read.note, u"");
}

// Each file sets something and breaks something; what was good is kept,
// what was bad is its default and named.
TEST(ParseSettingsTest, EachBadValueFallsBackAloneAndIsNamedOnce) {
  struct Case {
    std::string name;
    std::string text;
    // Applied to a default Settings, so whatever it leaves alone must come back from the parser as
    // the default.
    std::function<void(Settings&)> good;  // what the file sets right
    std::u16string note;
  };
  const auto speed_20 = [](Settings& s) { s.speed = 20; };
  const auto nothing = [](Settings&) {};
  const std::u16string kBadSpeed = u"设置文件有误，已用默认值：速度";
  // A repeated speed is rejected even when both values are 5, and the default 10 is used instead
  // of the first or last one. key_one_pair=F3 is a valid key but collides with the default of
  // key_hint, so the bindings fall back together under one common name. In the case with several
  // faults the note follows its own order, not that of the file, where log comes first. The
  // garbage case passes the length 10 because its third byte is NUL, which would otherwise end the
  // string after two bytes.
  const Case cases[] = {
      {"speed below range", "[marlovex]\nspeed=0\nplanning=0\n",
       [](Settings& s) { s.planning = false; }, kBadSpeed},
      {"speed above range", "[marlovex]\nspeed=51\n", nothing, kBadSpeed},
      {"speed negative", "[marlovex]\nspeed=-5\n", nothing, kBadSpeed},
      {"speed not a number", "[marlovex]\nspeed=fast\n", nothing, kBadSpeed},
      {"speed with a fraction", "[marlovex]\nspeed=10.5\n", nothing, kBadSpeed},
      {"speed with a comment after it", "[marlovex]\nspeed=10 ; quick\n", nothing, kBadSpeed},
      {"speed empty", "[marlovex]\nspeed=\n", nothing, kBadSpeed},
      {"speed past int32", "[marlovex]\nspeed=99999999999999999999\n", nothing, kBadSpeed},
      {"speed given twice", "[marlovex]\nspeed=5\nspeed=6\n", nothing, kBadSpeed},
      {"speed twice in two sections", "[marlovex]\nspeed=5\n[marlovex]\nSpeed=5\n", nothing,
       kBadSpeed},
      {"planning not a truth", "[marlovex]\nplanning=maybe\nspeed=20\n", speed_20,
       u"设置文件有误，已用默认值：规划"},
      {"an unknown key name", "[marlovex]\nkey_hint=F99\nspeed=20\n", speed_20,
       u"设置文件有误，已用默认值：提示键"},
      {"F12, reserved", "[marlovex]\nkey_read_board=F12\n", nothing,
       u"设置文件有误，已用默认值：读取棋盘键"},
      {"two actions on one key", "[marlovex]\nkey_one_pair=F3\nspeed=20\n", speed_20,
       u"设置文件有误，已用默认值：热键"},
      {"an unknown key mode", "[marlovex]\nkey_mode=sometimes\n", nothing,
       u"设置文件有误，已用默认值：热键模式"},
      {"a position without y", "[marlovex]\nwindow_x=10\n", nothing,
       u"设置文件有误，已用默认值：窗口位置"},
      {"a position off any desktop", "[marlovex]\nwindow_x=10\nwindow_y=7000000\n", nothing,
       u"设置文件有误，已用默认值：窗口位置"},
      {"bad x and y are one note", "[marlovex]\nwindow_x=a\nwindow_y=b\n", nothing,
       u"设置文件有误，已用默认值：窗口位置"},
      {"several, in a fixed order", "[marlovex]\nlog=2\nkey_hint=??\nwindow_y=1\nspeed=0\n",
       nothing, u"设置文件有误，已用默认值：速度、提示键、窗口位置、日志"},
      {"garbage bytes around good lines",
       std::string("\xFF\xFE\x00\x01[marl\n", 10) + "[marlovex]\n\x80\x81=\xC3\x28\nspeed=20\n\xFF",
       speed_20, u""},
      {"a byte order mark and CRLF", "\xEF\xBB\xBF[marlovex]\r\nspeed=20\r\n", speed_20, u""},
      {"names in any case, spaces around", "[ MarLovex ]\n  SPEED = 20  \n", speed_20, u""},
      {"keys outside the section are not ours", "speed=1\n[other]\nspeed=2\n[marlovex]\nspeed=20",
       speed_20, u""},
      {"comments and unknown keys", "[marlovex]\n;speed=1\n# speed=2\ncolour=red\nspeed=20\n",
       speed_20, u""},
      {"a lone CR ends a line", "[marlovex]\rspeed=20\r[other]\rspeed=1\r", speed_20, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings expected;
    c.good(expected);
    const SettingsRead read = ParseSettings(c.text);
    // Comparing the whole struct also catches a bad value that disturbs a neighbouring field.
    EXPECT_EQ(read.settings, expected);
    EXPECT_EQ(read.note, c.note) << Narrow(read.note);
  }
}

TEST(ParseSettingsTest, AHugeFileIsReadToTheEnd) {
  std::string text;
  // This builds close to 870,000 bytes with our section at the very end, so a parser that stopped
  // early or gave up on many sections would return speed 10.
  for (int i = 0; i < 40000; ++i) text += "[s" + std::to_string(i) + "]\nkey=\xFF\xFE value\n";
  text += "[marlovex]\nspeed=20\n";
  const SettingsRead read = ParseSettings(text);
  EXPECT_EQ(read.settings.speed, 20);
  EXPECT_EQ(read.note, u"");
}

// The file state alone picks the note here, and no single setting is named because none was looked
// at. Only kRead leads to the text being parsed.
TEST(LoadSettingsTest, AFileNotReadGivesTheDefaultsAndSaysWhy) {
  const SettingsRead too_large = LoadSettings(SettingsFileState::kTooLarge, "");
  EXPECT_EQ(too_large.settings, Settings{});
  EXPECT_EQ(too_large.note, u"设置文件过大，已用默认值");
  const SettingsRead unreadable = LoadSettings(SettingsFileState::kUnreadable, "");
  EXPECT_EQ(unreadable.settings, Settings{});
  EXPECT_EQ(unreadable.note, u"无法读取设置文件，已用默认值");
  EXPECT_EQ(LoadSettings(SettingsFileState::kRead, "[marlovex]\nspeed=20").settings.speed, 20);
}

// Speed, planning, key mode, position and log all differ from their defaults, as does one of the
// key bindings, so a value the writer or reader skipped would show up as a mismatch.
Settings Changed() {
  Settings settings;
  settings.speed = 33;
  settings.planning = false;
  settings.keys[KeyAction::kAll] = {0x74, kModifierControl | kModifierShift};
  settings.key_mode = KeyMode::kAlways;
  settings.window_position = WindowPosition{-5, 60};
  settings.log = false;
  return settings;
}

// With no original text to imitate, the writer uses CRLF. The expected text also fixes the order
// of the keys, the modifiers as Ctrl before Shift, and truths as 0 or 1, although the reader
// accepts words such as off and no.
TEST(FormatSettingsTest, ANewFileListsEveryValueWithCrlf) {
  EXPECT_EQ(FormatSettings("", Changed()),
            "[marlovex]\r\n"
            "speed=33\r\n"
            "planning=0\r\n"
            "key_read_board=Home\r\n"
            "key_one_pair=F1\r\n"
            "key_all_pairs=Ctrl+Shift+F5\r\n"
            "key_hint=F3\r\n"
            "key_mode=always\r\n"
            "window_x=-5\r\n"
            "window_y=60\r\n"
            "log=0\r\n");
}

TEST(FormatSettingsTest, RewritesOurValuesInPlaceAndKeepsEveryOtherByte) {
  Settings settings = Changed();
  // Without a position the writer must delete the old window_x and window_y lines; if it left
  // them, the next read would bring back 1 and 2.
  settings.window_position.reset();
  const std::string original =
      "\xEF\xBB\xBF; my settings\n"
      "[other]\n"
      "speed=99\n"
      "\n"
      "[Marlovex]\n"
      "  Speed = 12  \n"
      "colour=\xFF\xFE\n"
      "speed=13\n"
      "window_x=1\n"
      "window_y=2\n"
      "\n"
      "[other2]\n"
      "x=y";
  // The first speed line is rewritten in place and loses its spaces, while the second is dropped,
  // since a repeated key would be read as an error. Missing keys go after the last filled line of
  // the section, before the blank line that separates it from the next. New lines end in LF like
  // the rest, and the speed in [other] stays 99.
  EXPECT_EQ(FormatSettings(original, settings),
            "\xEF\xBB\xBF; my settings\n"
            "[other]\n"
            "speed=99\n"
            "\n"
            "[Marlovex]\n"
            "speed=33\n"
            "colour=\xFF\xFE\n"
            "planning=0\n"
            "key_read_board=Home\n"
            "key_one_pair=F1\n"
            "key_all_pairs=Ctrl+Shift+F5\n"
            "key_hint=F3\n"
            "key_mode=always\n"
            "log=0\n"
            "\n"
            "[other2]\n"
            "x=y");
}

TEST(FormatSettingsTest, AddsOurSectionAfterAFileWithoutIt) {
  // The unfinished last line is ended first, then a blank line sets the new section apart, all
  // with the CRLF the file already uses. Default settings hold no position, so no window lines
  // appear.
  EXPECT_EQ(FormatSettings("[other]\r\nx=1", Settings{}),
            "[other]\r\nx=1\r\n"
            "\r\n"
            "[marlovex]\r\n"
            "speed=10\r\n"
            "planning=1\r\n"
            "key_read_board=Home\r\n"
            "key_one_pair=F1\r\n"
            "key_all_pairs=F2\r\n"
            "key_hint=F3\r\n"
            "key_mode=playing\r\n"
            "log=1\r\n");
  // A section whose last line has no end gets one before the keys.
  EXPECT_EQ(FormatSettings("[marlovex]\nspeed=1", Settings{}).substr(0, 31),
            "[marlovex]\nspeed=10\nplanning=1\n");
}

// The originals include repeated, invalid and half-finished entries. Writing has to repair those
// in our section, or the read that follows would return a note.
TEST(FormatSettingsTest, WhatIsWrittenReadsBackTheSameAndWritesTheSameAgain) {
  const std::string originals[] = {
      "",
      "[marlovex]\nspeed=0\nspeed=5\nkey_hint=F99\n",
      "\xEF\xBB\xBF[marlovex]\r\nwindow_x=3\r\n[other]\r\nspeed=1\r\n",
      std::string("\x00\xFF[\n=\n[marlovex\n", 14),
  };
  Settings positioned;
  positioned.window_position = WindowPosition{100000, -100000};
  for (const std::string& original : originals) {
    // Settings{} matters for the original holding only window_x=3: that line must go, because x
    // without y is reported as a bad position.
    for (const Settings& settings : {Settings{}, Changed(), positioned}) {
      SCOPED_TRACE(original);
      const std::string written = FormatSettings(original, settings);
      const SettingsRead read = ParseSettings(written);
      EXPECT_EQ(read.settings, settings);
      EXPECT_EQ(read.note, u"") << Narrow(read.note);
      // A second write must change nothing, otherwise the file would grow or shift with each save.
      EXPECT_EQ(FormatSettings(written, settings), written);
    }
  }
}

// Files whose last line is a section header ended by a lone CR: the writer
// once took that line for text in our section and put the keys we lacked
// under the header, where the reader (rightly) did not look for them, or
// rewrote the header with a second line end.
TEST(FormatSettingsTest, AHeaderEndedByALoneCrIsAHeaderToTheWriterToo) {
  struct Case {
    std::string name;
    std::string original;
    std::string written;  // with Changed()
  };
  const std::string ours_lf =
      "speed=33\nplanning=0\nkey_read_board=Home\nkey_one_pair=F1\n"
      "key_all_pairs=Ctrl+Shift+F5\nkey_hint=F3\nkey_mode=always\nwindow_x=-5\nwindow_y=60\n"
      "log=0\n";
  // The first 9 characters of ours_lf are the line speed=33 with its LF. In the second case that
  // line replaces the old speed, and the remaining keys follow colour=red, still ahead of the [x]
  // header. Inserted lines take LF or CRLF from the earlier lines, not the lone CR of the last
  // header.
  const Case cases[] = {
      {"an empty header", "[marlovex]\n[]\r", "[marlovex]\n" + ours_lf + "[]\r"},
      {"after a tab and other keys", "[marlovex]\t\nspeed=2\ncolour=red\n[x]\r",
       "[marlovex]\t\n" + ours_lf.substr(0, 9) + "colour=red\n" + ours_lf.substr(9) + "[x]\r"},
      {"another section's header, CRLF before it", "[marlovex]\r\nspeed=2\r\n[other]\r",
       "[marlovex]\r\nspeed=33\r\nplanning=0\r\nkey_read_board=Home\r\nkey_one_pair=F1\r\n"
       "key_all_pairs=Ctrl+Shift+F5\r\nkey_hint=F3\r\nkey_mode=always\r\nwindow_x=-5\r\n"
       "window_y=60\r\nlog=0\r\n[other]\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string written = FormatSettings(c.original, Changed());
    EXPECT_EQ(written, c.written);
    // Keys placed below the last header would belong to another section, and this read would then
    // return defaults for them.
    EXPECT_EQ(ParseSettings(written).settings, Changed());
    EXPECT_EQ(FormatSettings(written, Changed()), written);
  }
}

TEST(IsPlaceVisibleTest, TheCaptionMustShowOnOneMonitor) {
  // Rectangles are left, top, width and height, so the monitors meet at x 1920 and the second ends
  // at 3200.
  const std::vector<PixelRect> two_monitors = {{0, 0, 1920, 1040}, {1920, 0, 1280, 984}};
  struct Case {
    std::string name;
    PixelRect window;
    bool visible;
  };
  // The grip cases mark the limit: a window 620 wide at -556 shows 64 pixels and passes, at -557
  // it shows 63 and fails. The window 20 wide passes with less, since all of its width is on the
  // screen. Vertically, 10 pixels above the bottom edge at 1040 are too few, and so is a top one
  // pixel above the monitor.
  const Case cases[] = {
      {"the usual place", {50, 50, 620, 400}, true},
      {"on the second monitor", {2000, 100, 620, 400}, true},
      {"across both", {1800, 100, 620, 400}, true},
      {"hanging off the left, grip showing", {-556, 10, 620, 400}, true},
      {"hanging off the left, too little showing", {-557, 10, 620, 400}, false},
      {"caption above the top", {50, -1, 620, 400}, false},
      {"caption under the taskbar", {50, 1030, 620, 400}, false},
      {"below the shorter monitor", {2000, 980, 620, 400}, false},
      {"a monitor since unplugged", {3400, 100, 620, 400}, false},
      {"a narrow window shows whole", {1900, 0, 20, 20}, true},
      {"an empty rectangle", {50, 50, 0, 400}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsPlaceVisible(c.window, two_monitors), c.visible);
  }
  EXPECT_FALSE(IsPlaceVisible({50, 50, 620, 400}, {})) << "no monitor";
}

}  // namespace
}  // namespace marlovex
