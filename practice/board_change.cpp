/*
 * Turns one colon-separated command-line form into a board change, and finds the change tied to a
 * given press. Parsing works left to right, each TakeField call cutting one field off the rest,
 * and stops as soon as no colon follows or a field is refused. A refusal comes back as the message
 * string in place of the change.
 */
#include "board_change.h"

#include <algorithm>
#include <charconv>

#include "quoted.h"

namespace marlovex::practice {
namespace {

constexpr std::string_view kForms =
    "new-round[:SEED[:LAYOUT]], reshuffle[:SEED], freeze or hide-faces";

// The text up to the next ':' (or the end), and what follows that colon.
std::string_view TakeField(std::string_view& rest, bool& more) {
  const std::size_t colon = rest.find(':');
  const std::string_view field = rest.substr(0, colon);
  // Tells a missing field from an empty one: "reshuffle" and "reshuffle:" both leave rest empty,
  // but the second sets more, so its empty seed is refused.
  more = colon != std::string_view::npos;
  rest = more ? rest.substr(colon + 1) : std::string_view();
  return field;
}

}  // namespace

std::variant<BoardChange, std::string> ParseBoardChange(std::string_view text) {
  std::string_view rest = text;
  bool more = false;
  const std::string_view name = TakeField(rest, more);
  BoardChange change;
  if (name == "new-round") {
    change.kind = BoardChangeKind::kNewRound;
  } else if (name == "reshuffle") {
    change.kind = BoardChangeKind::kReshuffle;
  } else if (name == "freeze" || name == "hide-faces") {
    // Their time is the command line's (--freeze-ms, --hide-ms), the same for every press.
    if (name != text)
      return "--at-press: " + std::string(name) + " takes nothing after it, not " + Quoted(text);
    change.kind = name == "freeze" ? BoardChangeKind::kFreeze : BoardChangeKind::kHideFaces;
    return change;
  } else {
    return "--at-press needs " + std::string(kForms) + ", not " + Quoted(text);
  }
  if (!more) return change;

  const std::string_view seed_text = TakeField(rest, more);
  std::uint64_t seed = 0;
  const char* end = seed_text.data() + seed_text.size();
  const auto [ptr, ec] = std::from_chars(seed_text.data(), end, seed);
  // For an unsigned value from_chars accepts no sign or leading space, and it reports overflow
  // through ec; "12x" parses as 12 but leaves ptr short of end.
  if (seed_text.empty() || ec != std::errc() || ptr != end) {
    std::string problem = "--at-press needs a seed from 0 to 18446744073709551615 after ";
    problem += Quoted(std::string(name) + ":");
    problem += ", not ";
    problem += Quoted(seed_text);
    return problem;
  }
  change.seed = seed;
  if (!more) return change;

  // Reached after a second colon, so even the empty layout of "reshuffle:5:" is refused.
  if (change.kind == BoardChangeKind::kReshuffle) {
    return "--at-press: a reshuffle keeps its tiles and takes no layout, not " + Quoted(text);
  }
  const std::optional<LayoutKind> layout = ParseLayoutKind(rest);
  if (!layout) {
    return "--at-press needs full, sparse, stuck or tricky as the new round's layout, not " +
           Quoted(rest);
  }
  change.layout = layout;
  return change;
}

std::optional<BoardChange> ChangeAfterPress(const std::vector<PressTrigger>& triggers,
                                            std::int64_t press) {
  // The list needs no order; of two triggers for the same press, the first listed wins.
  const auto due = std::find_if(triggers.begin(), triggers.end(),
                                [&](const PressTrigger& t) { return t.press == press; });
  if (due == triggers.end()) return std::nullopt;
  return due->change;
}

}  // namespace marlovex::practice
