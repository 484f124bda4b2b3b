/*
 * Turns the command line's arguments into an Options value, or into one line of text saying what
 * was wrong. ParseOptions walks the arguments once: flags stand alone, --at-press takes two
 * arguments, and the other options take one value, stored through the ranged-number table, a
 * helper or a branch of its own. The first problem returns at once and the half-filled Options is
 * dropped, so values may be written into it before their checks are over. The picture set's range
 * and the seeds of board changes wait until after the loop, because they depend on more than one
 * option.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "quoted.h"
#include "stones.h"

namespace marlovex::practice {
namespace {

// Window corners further out than this are surely typing mistakes.
constexpr int kMaxCoordinate = 30000;

// A second a press is slow enough to watch a burst being handled click by
// click; longer is surely a typing mistake.
constexpr int kMaxPressDelayMs = 1000;

// Ten seconds of a line or a fade is already far beyond any game's.
constexpr int kMaxEffectMs = 10000;

// The options that take milliseconds: where each goes and its range.
struct MsOption {
  int* value;
  int min;
  int max;
};
// The pointer leads into o itself, so the result may be used only while that Options lives and
// stays where it is. ParseOptions takes both the range check and the error text from min and max,
// so parsing another such option needs one line here. --stones is a count, not a time, and shares
// the path because it too is a plain number with a range.
std::optional<MsOption> MsOptionNamed(Options& o, std::string_view name) {
  if (name == "--press-delay-ms") return MsOption{&o.press_delay_ms, 0, kMaxPressDelayMs};
  if (name == "--link-line-ms") return MsOption{&o.effects.link_line_ms, 0, kMaxEffectMs};
  if (name == "--fade-ms") return MsOption{&o.effects.fade_ms, 0, kMaxEffectMs};
  if (name == "--hint-after-ms")
    return MsOption{&o.interruptions.hint_after_ms, 0, kMaxHintAfterMs};
  if (name == "--freeze-ms") return MsOption{&o.interruptions.freeze_ms, 1, kMaxSpellMs};
  if (name == "--hide-ms") return MsOption{&o.interruptions.hide_ms, 1, kMaxSpellMs};
  if (name == "--stones") return MsOption{&o.extras.stones, 0, kMaxStones};
  if (name == "--popup-ms") return MsOption{&o.extras.popup_ms, 1, kMaxSpellMs};
  return std::nullopt;
}

// Takes the whole text or fails: from_chars stops at the first character it cannot use, so "12x"
// leaves ptr short of end. Spaces and a leading plus are refused, a minus is accepted only for a
// signed Int, and a number too large for Int fails through ec. After "12x" out already holds 12,
// so callers must not rely on out when this returns false.
template <typename Int>
bool ParseDecimal(std::string_view text, Int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Returns the problem, or nothing once the value is stored. Any name but --art is handled as
// --picture-set, so the caller must pass only those two.
std::optional<std::string> ParseArtOption(std::string_view name, std::string_view value,
                                          ArtChoice& art) {
  if (name == "--art") {
    const std::optional<ArtStyle> style = ParseArtStyle(value);
    if (!style) return "--art 只能是 blocks、emoji、tango 或 oxygen，不是 " + Quoted(value);
    art.style = *style;
  } else if (value == "off") {
    // 0 means no picture set. A typed 0 is refused by the next branch, which leaves "off" as the
    // only way to ask for it.
    art.picture_set = 0;
  } else if (!ParseDecimal(value, art.picture_set) || art.picture_set < 1) {
    art.picture_set = 0;
    return "--picture-set 须是图案数或 off，不是 " + Quoted(value);
  }
  return std::nullopt;
}

// --popup-corner is matched by comparing NameOf of each entry with the value, so a corner missing
// from this list cannot be chosen even if NameOf knows it.
constexpr Corner kAllCorners[] = {Corner::kTopLeft, Corner::kTopRight, Corner::kBottomLeft,
                                  Corner::kBottomRight};

// --cleared-panel, --popup-at-press, --popup-corner, --chaos.
std::optional<std::string> ParseExtraOption(std::string_view name, std::string_view value,
                                            ExtraSettings& extras) {
  if (name == "--cleared-panel") {
    if (value == "round") {
      // kUntilRound is -1, which the range check below would refuse as a number, so only the word
      // gives it.
      extras.cleared_panel_ms = kUntilRound;
    } else if (!ParseDecimal(value, extras.cleared_panel_ms) || extras.cleared_panel_ms < 1 ||
               extras.cleared_panel_ms > kMaxEffectMs) {
      return "--cleared-panel 须是 1 到 " + std::to_string(kMaxEffectMs) + " 毫秒或 round，不是 " +
             Quoted(value);
    }
  } else if (name == "--popup-at-press") {
    std::int64_t press = 0;
    if (!ParseDecimal(value, press) || press < 1 || press > kMaxTriggerPress) {
      return "--popup-at-press 须是 1 到 " + std::to_string(kMaxTriggerPress) +
             " 的按键序号，不是 " + Quoted(value);
    }
    // Numbers are compared, not their spelling, so "5" after "05" counts as a repeat.
    if (std::find(extras.popup_at_press.begin(), extras.popup_at_press.end(), press) !=
        extras.popup_at_press.end()) {
      return "--popup-at-press " + std::to_string(press) + " 重复了";
    }
    extras.popup_at_press.push_back(press);
  } else if (name == "--popup-corner") {
    const Corner* corner = std::find_if(std::begin(kAllCorners), std::end(kAllCorners),
                                        [&](Corner c) { return NameOf(c) == value; });
    if (corner == std::end(kAllCorners)) {
      return "--popup-corner 只能是 top-left、top-right、bottom-left 或 bottom-right，不是 " +
             Quoted(value);
    }
    extras.popup_corner = *corner;
  } else {
    // Being the last branch, this takes any name not tested above as --chaos. The seed is parsed
    // into a local first, so the optional is set only by a good number; seed 0 is valid and still
    // turns chaos on.
    std::uint64_t seed = 0;
    if (!ParseDecimal(value, seed)) {
      return "--chaos 须是 0 到 18446744073709551615 的种子，不是 " + Quoted(value);
    }
    extras.chaos = seed;
  }
  return std::nullopt;
}

}  // namespace

// These words are also what --popup-corner accepts, so changing one changes the command line.
std::string_view NameOf(Corner corner) {
  switch (corner) {
    case Corner::kTopLeft:
      return "top-left";
    case Corner::kTopRight:
      return "top-right";
    case Corner::kBottomLeft:
      return "bottom-left";
    case Corner::kBottomRight:
      return "bottom-right";
  }
  return "?";
}

// A set must cover the most demanding layout, hence a maximum despite the name: if the layouts'
// highest kinds were 20 and 30, the smallest allowed set would be 30.
int FewestInPictureSet() {
  int fewest = 0;
  for (const LayoutKind kind : kAllLayoutKinds) fewest = std::max(fewest, HighestKind(kind));
  return fewest;
}

std::string_view Usage() {
  return "usage: practice-game [--seed N] [--layout full|sparse|stuck|tricky] [--log PATH]\n"
         "                     [--x X] [--y Y] [--print-layout]\n"
         "                     [--selection outside|inside|lighten|darken|invert|two-colour]\n"
         "                     [--at-press N new-round[:SEED[:LAYOUT]]|reshuffle[:SEED]\n"
         "                                   |freeze|hide-faces]...\n"
         "                     [--press-delay-ms MS] [--link-line-ms MS]\n"
         "                     [--fade-ms MS] [--fade faded|flash] [--hint-after-ms MS]\n"
         "                     [--freeze-ms MS] [--hide-ms MS] [--dpi-unaware]\n"
         "                     [--art blocks|emoji|tango|oxygen] [--picture-set N|off]\n"
         "                     [--stones N] [--cleared-panel MS|round] [--popup-at-press N]...\n"
         "                     [--popup-ms MS] [--popup-corner top-left|top-right\n"
         "                                     |bottom-left|bottom-right] [--chaos SEED]\n"
         "                     [--help] [--version]\n";
}

// Repeating an option that holds one value keeps the last one given; --at-press and
// --popup-at-press add an entry each time and refuse a press number already used.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view name = args[i];
    if (name == "--print-layout") {
      options.print_layout = true;
      continue;
    }
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    if (name == "--version") {
      options.version = true;
      continue;
    }
    if (name == "--dpi-unaware") {
      options.dpi_unaware = true;
      continue;
    }
    if (name == "--at-press") {
      // Both arguments must exist before i moves. With "--at-press 5" alone, i is 0 and the size
      // 2, so 0 + 2 >= 2 reports the problem; a third argument lets it pass.
      if (i + 2 >= args.size()) return "--at-press needs a press number and a change";
      std::int64_t press = 0;
      const std::string_view press_text = args[++i];
      if (!ParseDecimal(press_text, press) || press < 1 || press > kMaxTriggerPress) {
        return "--at-press needs a press number from 1 to " + std::to_string(kMaxTriggerPress) +
               ", not " + Quoted(press_text);
      }
      auto change = ParseBoardChange(args[++i]);
      if (const auto* problem = std::get_if<std::string>(&change)) return *problem;
      if (ChangeAfterPress(options.at_press, press)) {
        return "--at-press " + std::to_string(press) + " is given twice";
      }
      options.at_press.push_back({press, std::get<BoardChange>(change)});
      continue;
    }
    const std::optional<MsOption> ms = MsOptionNamed(options, name);
    // Unknown names are caught before the value is looked for, so a mistyped last option is
    // reported as unknown, not as lacking a value. Each name in this list needs a branch below,
    // because the final else treats whatever reaches it as a coordinate.
    if (!ms && name != "--seed" && name != "--layout" && name != "--log" && name != "--x" &&
        name != "--y" && name != "--frame" && name != "--selection" && name != "--fade" &&
        name != "--art" && name != "--picture-set" && name != "--cleared-panel" &&
        name != "--popup-at-press" && name != "--popup-corner" && name != "--chaos") {
      return "unknown option " + Quoted(name);
    }
    // The next argument is taken as the value whatever it looks like: "--log --help" logs to a
    // file named --help and shows no help.
    if (i + 1 == args.size()) return std::string(name) + " needs a value";
    const std::string_view value = args[++i];

    if (ms) {
      // The number lands in options before its range is checked; that does no harm, as a failure
      // returns only the message.
      if (!ParseDecimal(value, *ms->value) || *ms->value < ms->min || *ms->value > ms->max) {
        return std::string(name) + " needs a whole number from " + std::to_string(ms->min) +
               " to " + std::to_string(ms->max) + ", not " + Quoted(value);
      }
    } else if (name == "--fade") {
      if (value != "faded" && value != "flash") {
        return "--fade needs faded or flash, not " + Quoted(value);
      }
      options.effects.fade = value == "flash" ? FadeStyle::kFlash : FadeStyle::kFaded;
    } else if (name == "--art" || name == "--picture-set") {
      if (auto problem = ParseArtOption(name, value, options.art)) return *problem;
    } else if (name == "--cleared-panel" || name == "--popup-at-press" ||
               name == "--popup-corner" || name == "--chaos") {
      if (auto problem = ParseExtraOption(name, value, options.extras)) return *problem;
    } else if (name == "--seed") {
      if (!ParseDecimal(value, options.seed)) {
        return "--seed needs a whole number from 0 to 18446744073709551615, not " + Quoted(value);
      }
    } else if (name == "--layout") {
      const std::optional<LayoutKind> kind = ParseLayoutKind(value);
      if (!kind) return "--layout needs full, sparse, stuck or tricky, not " + Quoted(value);
      options.layout = *kind;
    } else if (name == "--selection" || name == "--frame") {
      const std::optional<SelectionStyle> style = ParseSelectionStyle(value);
      if (!style) {
        return std::string(name) +
               " needs outside, inside, lighten, darken, invert or two-colour, not " +
               Quoted(value);
      }
      options.selection = *style;
    } else if (name == "--log") {
      if (value.empty()) return "--log needs a file name";
      // The assignment copies the text, so the path does not depend on args afterwards.
      options.log_path = value;
    } else {
      // Only --x and --y get this far. Negative values are allowed, since a screen may lie left of
      // or above the main one: -30000 passes and -30001 is refused.
      int& coordinate = name == "--x" ? options.x : options.y;
      if (!ParseDecimal(value, coordinate) || coordinate < -kMaxCoordinate ||
          coordinate > kMaxCoordinate) {
        return std::string(name) + " needs a whole number from " + std::to_string(-kMaxCoordinate) +
               " to " + std::to_string(kMaxCoordinate) + ", not " + Quoted(value);
      }
    }
  }
  // Checked once the set is known, whichever option came first.
  const int most = PictureCount(options.art.style);
  // 0, the set turned off, skips the range. The lower bound covers all layouts, not just the
  // chosen one, so a set can be refused even if it would do for --layout.
  if (options.art.picture_set != 0 &&
      (options.art.picture_set < FewestInPictureSet() || options.art.picture_set > most)) {
    return "--picture-set 须在 " + std::to_string(FewestInPictureSet()) + " 到 " +
           std::to_string(most) + " 之间（" + std::string(NameOf(options.art.style)) + " 有 " +
           std::to_string(most) + " 种图案），不是 " + std::to_string(options.art.picture_set);
  }
  // Left out, a change's seed is the next one after the game's own, so a
  // new round deals another board than the first whatever --seed says;
  // the order of the options does not matter.
  for (PressTrigger& trigger : options.at_press) {
    const bool dealt = trigger.change.kind == BoardChangeKind::kNewRound ||
                       trigger.change.kind == BoardChangeKind::kReshuffle;
    // With --seed 7, a new round or reshuffle given no seed gets 8, and several such changes all
    // get the same 8. A seed written out is kept. The sum is unsigned, so the largest seed wraps
    // to 0.
    if (dealt && !trigger.change.seed) trigger.change.seed = options.seed + 1;
  }
  return options;
}

}  // namespace marlovex::practice
