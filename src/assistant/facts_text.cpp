/*
 * Turns the facts of a decision into one line of name=value words and back, so that a decision can
 * be taken again from text. A table for each part of Facts pairs a word with a pointer to the
 * member it stands for, and writer and parser both walk these tables, so the two directions cannot
 * drift apart on a name. The glance and the window are optional single values and are handled by
 * hand around the tables. Parsing first splits the whole line into a map and then looks each fact
 * up by name, so the order of the words is free.
 */
#include "assistant/facts_text.h"

#include <array>
#include <charconv>
#include <map>
#include <utility>
#include <variant>

namespace marlovex {
namespace {

// One fact of a part of Facts: a flag or a count of cells.
template <typename Part>
struct Fact {
  std::string_view name;
  // The alternative held also picks the text form: a flag is 0 or 1, a count is a decimal number.
  std::variant<bool Part::*, int Part::*> member;
};

// The words of all three tables, with "glance" and "window", share one map when parsed, so a name
// must be unique across them: a repeated one would make every written line unreadable. The array's
// size must grow with its rows, since a size too large leaves an entry with no name and a null
// member pointer.
constexpr std::array<Fact<LookSeen>, 8> kLookFacts = {{
    {"picture", &LookSeen::picture},
    {"scale-changed", &LookSeen::scale_changed},
    {"changed", &LookSeen::changed},
    {"marked", &LookSeen::marked},
    {"drawn", &LookSeen::drawn},
    {"pending", &LookSeen::pending},
    {"covered", &LookSeen::covered},
    {"no-face", &LookSeen::no_face},
}};

constexpr std::array<Fact<RunProgress>, 12> kProgressFacts = {{
    {"in-flight", &RunProgress::in_flight},
    {"burst-wait-over", &RunProgress::burst_wait_over},
    {"full-look-due", &RunProgress::full_look_due},
    {"settled", &RunProgress::settled},
    {"run-end", &RunProgress::run_end},
    {"drawing-outlasted", &RunProgress::drawing_outlasted},
    {"covering-outlasted", &RunProgress::covering_outlasted},
    {"covering-read", &RunProgress::covering_read},
    {"unclear-outlasted", &RunProgress::unclear_outlasted},
    {"doubtful-outlasted", &RunProgress::doubtful_outlasted},
    {"no-response-outlasted", &RunProgress::no_response_outlasted},
    {"no-face-outlasted", &RunProgress::no_face_outlasted},
}};

constexpr std::array<Fact<ReadSeen>, 15> kReadFacts = {{
    {"cleared", &ReadSeen::cleared},
    {"unknown", &ReadSeen::unknown},
    {"placed-plausible", &ReadSeen::placed_plausible},
    {"one-tile-amiss", &ReadSeen::one_tile_amiss},
    {"odd-as-dealt", &ReadSeen::odd_as_dealt},
    {"fresh-plausible", &ReadSeen::fresh_plausible},
    {"same-layout", &ReadSeen::same_layout},
    {"unanswered", &ReadSeen::unanswered},
    {"burst-failed", &ReadSeen::burst_failed},
    {"burst-shown", &ReadSeen::burst_shown},
    {"tiles-moved", &ReadSeen::tiles_moved},
    {"unknown-on-tiles-only", &ReadSeen::unknown_on_tiles_only},
    {"placed-playable", &ReadSeen::placed_playable},
    {"asked-to-keep", &ReadSeen::asked_to_keep},
    {"covered-empty", &ReadSeen::covered},
}};

constexpr std::array<std::pair<WindowFact, std::string_view>, 5> kWindowWords = {{
    {WindowFact::kBound, "bound"},
    {WindowFact::kNoGame, "no-game"},
    {WindowFact::kWindowChanged, "window-changed"},
    {WindowFact::kMinimised, "minimised"},
    {WindowFact::kTooSmall, "too-small"},
}};

// A count of cells is never more than the board holds.
constexpr int kMostCells = 209;

template <typename Part, std::size_t N>
void Write(std::string& line, const std::array<Fact<Part>, N>& facts, const Part* part) {
  for (const Fact<Part>& fact : facts) {
    line += ' ';
    line += fact.name;
    line += '=';
    // A part not reached still writes all its names, so every line carries the same words:
    // "cleared=- unknown=- ...".
    if (part == nullptr) {
      line += '-';
    } else if (const auto* flag = std::get_if<bool Part::*>(&fact.member)) {
      line += (part->**flag) ? '1' : '0';
    } else {
      line += std::to_string(part->*std::get<int Part::*>(fact.member));
    }
  }
}

// Sets `part`'s facts from `words`; false when one is missing or bad.
template <typename Part, std::size_t N>
bool Read(const std::map<std::string_view, std::string_view>& words,
          const std::array<Fact<Part>, N>& facts, Part& part) {
  // A failure may leave the part half set, so the caller must drop it.
  for (const Fact<Part>& fact : facts) {
    const auto found = words.find(fact.name);
    if (found == words.end()) return false;
    const std::string_view text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole word: "3x", an empty value and "-" all fail here.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    if (const auto* flag = std::get_if<bool Part::*>(&fact.member)) {
      if (value != 0 && value != 1) return false;
      part.** flag = value == 1;
    } else {
      // from_chars takes a minus sign, so "-5" parses and has to be refused here.
      if (value < 0 || value > kMostCells) return false;
      part.*std::get<int Part::*>(fact.member) = value;
    }
  }
  return true;
}

// Whether every fact of a part is "-": the moment was not reached.
template <typename Part, std::size_t N>
bool Absent(const std::map<std::string_view, std::string_view>& words,
            const std::array<Fact<Part>, N>& facts) {
  // A missing word counts as not absent, which sends the caller on to Read, where the same gap
  // refuses the line.
  for (const Fact<Part>& fact : facts) {
    const auto found = words.find(fact.name);
    if (found == words.end() || found->second != "-") return false;
  }
  return true;
}

}  // namespace

std::string FactsLine(const Facts& facts) {
  std::string line = "facts glance=";
  line += !facts.glance ? "-" : facts.glance->last_pair_shown ? "1" : "0";
  // The look and the progress are not optional, so after a mere glance they are written with
  // whatever values they hold.
  Write(line, kLookFacts, &facts.look);
  Write(line, kProgressFacts, &facts.progress);
  line += " window=";
  if (!facts.window) {
    line += '-';
  } else {
    for (const auto& [fact, word] : kWindowWords) {
      if (fact == *facts.window) line += word;
    }
  }
  Write(line, kReadFacts, facts.read ? &*facts.read : nullptr);
  return line;
}

std::optional<Facts> ParseFactsLine(std::string_view line) {
  constexpr std::string_view kHead = "facts ";
  if (!line.starts_with(kHead)) return std::nullopt;
  line.remove_prefix(kHead.size());
  // The views point into the caller's text; the Facts returned keep none of them.
  std::map<std::string_view, std::string_view> words;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    // Without the npos case the last word would never be consumed, as npos + 1 wraps to 0 and
    // gives the whole rest again.
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    if (!words.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      return std::nullopt;  // a fact said twice
    }
  }
  Facts facts;
  const auto glance = words.find("glance");
  if (glance == words.end()) return std::nullopt;
  if (glance->second == "0" || glance->second == "1") {
    facts.glance = GlanceSeen{glance->second == "1"};
  } else if (glance->second != "-") {
    return std::nullopt;
  }
  if (!Read(words, kLookFacts, facts.look) || !Read(words, kProgressFacts, facts.progress)) {
    return std::nullopt;
  }
  const auto window = words.find("window");
  if (window == words.end()) return std::nullopt;
  if (window->second != "-") {
    for (const auto& [fact, word] : kWindowWords) {
      if (word == window->second) facts.window = fact;
    }
    // An unknown word must not pass as an empty window, which means that no read was asked for.
    if (!facts.window) return std::nullopt;
  }
  // The read is all or nothing: with "cleared=0 unknown=-" it is not absent, and Read then fails
  // on the "-".
  if (!Absent(words, kReadFacts)) {
    ReadSeen read;
    if (!Read(words, kReadFacts, read)) return std::nullopt;
    facts.read = read;
  }
  return facts;
}

// Only the rule and the step are written; the decision's other fields do not show in this line.
std::string DecisionLine(const Decision& decision) {
  return "decide rule=" + std::string(decision.rule) +
         " step=" + std::string(StepCode(decision.step));
}

}  // namespace marlovex
