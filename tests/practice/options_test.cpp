/*
 * Feeds argument lists to ParseOptions and checks both answers it can give: a filled Options, or a
 * string that says why the list was refused. Tables pair arguments with expected fields for the
 * basic settings, the effects, the changes tied to a press number and the interruptions, and a
 * last table holds the refusals. The press changes are also looked up through ChangeAfterPress.
 * The result is a variant, so the loops settle which alternative it holds before they read it.
 */
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marlovex::practice {
namespace {

// The lists hold no program name, and an empty one is valid: it gives seed 1, the full layout, no
// log and position 400,160. Each row spells out its fields in full, so it also shows that an
// option leaves the others at their defaults.
TEST(PracticeOptionsTest, AcceptedCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::uint64_t seed;
    LayoutKind layout;
    std::string log;
    int x;
    int y;
    bool print_layout;
  };
  // 18446744073709551615 is the largest unsigned 64-bit value and must arrive without loss. Log
  // paths must come back unchanged, with backslashes, blanks and non-ASCII letters kept.
  const Case cases[] = {
      {{}, 1, LayoutKind::kFull, "", 400, 160, false},
      {{"--seed", "42", "--layout", "sparse", "--log", "C:\\t\\game.log"},
       42,
       LayoutKind::kSparse,
       "C:\\t\\game.log",
       400,
       160,
       false},
      {{"--layout", "stuck", "--x", "-20", "--y", "300"},
       1,
       LayoutKind::kStuck,
       "",
       -20,
       300,
       false},
      {{"--seed", "18446744073709551615", "--print-layout"},
       18446744073709551615ull,
       LayoutKind::kFull,
       "",
       400,
       160,
       true},
      {{"--seed", "0", "--seed", "9"}, 9, LayoutKind::kFull, "", 400, 160, false},  // last wins
      {{"--log", "/tmp/练习 log.txt"}, 1, LayoutKind::kFull, "/tmp/练习 log.txt", 400, 160, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    // The message is evaluated only when the assertion fails, and then the variant holds the
    // string. On success this std::get would throw std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.layout, c.layout);
    EXPECT_EQ(o.log_path, c.log);
    EXPECT_EQ(o.x, c.x);
    EXPECT_EQ(o.y, c.y);
    EXPECT_EQ(o.print_layout, c.print_layout);
    // No row sets these, so the checks pin their defaults.
    EXPECT_EQ(o.selection, SelectionStyle::kOutside);
    EXPECT_TRUE(o.at_press.empty());
    EXPECT_EQ(o.press_delay_ms, 0);
    EXPECT_FALSE(o.effects.AnyOn());
  }
  const ParsedOptions inside = ParseOptions({"--frame", "inside"});
  ASSERT_TRUE(std::holds_alternative<Options>(inside));
  EXPECT_EQ(std::get<Options>(inside).selection, SelectionStyle::kInside);
  // DPI-aware unless asked: the end-to-end cases see its pixels one to one.
  EXPECT_FALSE(std::get<Options>(ParseOptions({})).dpi_unaware);
  // --dpi-unaware takes no value; the seed is checked below to show that the flag leaves the
  // option before it intact.
  const ParsedOptions unaware = ParseOptions({"--seed", "3", "--dpi-unaware"});
  ASSERT_TRUE(std::holds_alternative<Options>(unaware));
  EXPECT_TRUE(std::get<Options>(unaware).dpi_unaware);
  EXPECT_EQ(std::get<Options>(unaware).seed, 3u);
}

TEST(PracticeOptionsTest, EffectsAfterARemoval) {
  struct Case {
    std::vector<std::string> args;
    EffectSettings effects;
  };
  // An option left out keeps its default: the first row expects kFaded without --fade, and the
  // third expects both times at 0. In the last row 10000, the top of the range, is accepted and
  // then replaced, since the later value wins.
  const Case cases[] = {
      {{"--link-line-ms", "600", "--fade-ms", "300"}, {600, 300, FadeStyle::kFaded}},
      {{"--fade", "flash", "--fade-ms", "400"}, {0, 400, FadeStyle::kFlash}},
      {{"--fade", "faded"}, {0, 0, FadeStyle::kFaded}},
      {{"--link-line-ms", "10000", "--link-line-ms", "0"}, {0, 0, FadeStyle::kFaded}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const EffectSettings& e = std::get<Options>(parsed).effects;
    EXPECT_EQ(e.link_line_ms, c.effects.link_line_ms);
    EXPECT_EQ(e.fade_ms, c.effects.fade_ms);
    EXPECT_EQ(e.fade, c.effects.fade);
  }
}

// Changes at a press: which press deals what, with the seed left out
// taken as the game's own plus one wherever --seed stands.
TEST(PracticeOptionsTest, ChangesAtAPress) {
  using K = BoardChangeKind;
  struct Case {
    std::vector<std::string> args;
    // Triggers in command-line order, each a press number with its change, whose seed and layout
    // may be empty.
    std::vector<PressTrigger> expected;
    int press_delay_ms;
  };
  // The seed filled in depends on the final --seed: with --seed 41 standing between two triggers,
  // both get 42. One more than the largest seed wraps to 0. A seed of 0 counts as given, so
  // new-round:0:sparse keeps 0 and does not become 2, the default seed plus one.
  const Case cases[] = {
      {{"--at-press", "60", "new-round:8"}, {{60, {K::kNewRound, 8, std::nullopt}}}, 0},
      {{"--at-press", "1", "new-round:0:sparse", "--press-delay-ms", "5"},
       {{1, {K::kNewRound, 0, LayoutKind::kSparse}}},
       5},
      {{"--at-press", "102", "reshuffle:18446744073709551615"},
       {{102, {K::kReshuffle, 18446744073709551615ull, std::nullopt}}},
       0},
      {{"--at-press", "7", "new-round", "--seed", "41", "--at-press", "9", "reshuffle"},
       {{7, {K::kNewRound, 42, std::nullopt}}, {9, {K::kReshuffle, 42, std::nullopt}}},
       0},
      {{"--seed", "18446744073709551615", "--at-press", "1000000", "reshuffle"},
       {{1000000, {K::kReshuffle, 0, std::nullopt}}},
       0},
      {{"--press-delay-ms", "1000", "--press-delay-ms", "0"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.at_press, c.expected);
    EXPECT_EQ(o.press_delay_ms, c.press_delay_ms);
    // A trigger answers to its own press number alone, so the presses on either side must find
    // nothing. Rows therefore need press numbers at least two apart, such as 7 and 9; with 7 and
    // 8, the lookup for 7 + 1 would find the second trigger and fail.
    for (const PressTrigger& t : c.expected) {
      EXPECT_EQ(ChangeAfterPress(o.at_press, t.press), t.change) << "press " << t.press;
      EXPECT_EQ(ChangeAfterPress(o.at_press, t.press - 1), std::nullopt) << "press " << t.press;
      EXPECT_EQ(ChangeAfterPress(o.at_press, t.press + 1), std::nullopt) << "press " << t.press;
    }
  }
}

// The selection's style under either name, and the game's own hint, freeze
// and hidden faces with the press each starts at.
TEST(PracticeOptionsTest, SelectionStylesAndInterruptions) {
  using K = BoardChangeKind;
  struct Case {
    std::vector<std::string> args;
    SelectionStyle selection;
    // Hint, freeze and hide times in milliseconds; {} stands for the defaults 0, 2000 and 2000.
    InterruptionSettings interruptions;
    std::vector<PressTrigger> at_press;
  };
  // --selection and --frame set the same field, so the later one wins under either name. A freeze
  // carries no seed: with --seed 9 its seed stays empty, where a reshuffle would get 10. The last
  // row gives press 2 before press 1 and expects that order back, so the triggers are not sorted.
  const Case cases[] = {
      {{"--selection", "lighten"}, SelectionStyle::kLighten, {0, 2000, 2000}, {}},
      {{"--selection", "two-colour", "--frame", "invert"}, SelectionStyle::kInvert, {}, {}},
      {{"--frame", "darken", "--hint-after-ms", "60000"},
       SelectionStyle::kDarken,
       {60000, 2000, 2000},
       {}},
      {{"--at-press", "40", "freeze", "--freeze-ms", "3000", "--seed", "9"},
       SelectionStyle::kOutside,
       {0, 3000, 2000},
       {{40, {K::kFreeze, std::nullopt, std::nullopt}}}},
      {{"--hide-ms", "1", "--at-press", "2", "hide-faces", "--at-press", "1", "freeze"},
       SelectionStyle::kOutside,
       {0, 2000, 1},
       {{2, {K::kHideFaces, std::nullopt, std::nullopt}},
        {1, {K::kFreeze, std::nullopt, std::nullopt}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& o = std::get<Options>(parsed);
    EXPECT_EQ(o.selection, c.selection);
    EXPECT_EQ(o.interruptions.hint_after_ms, c.interruptions.hint_after_ms);
    EXPECT_EQ(o.interruptions.freeze_ms, c.interruptions.freeze_ms);
    EXPECT_EQ(o.interruptions.hide_ms, c.interruptions.hide_ms);
    EXPECT_EQ(o.at_press, c.at_press);
  }
  // Ties the parser to NameOf: a style added to kAllSelectionStyles must be accepted under its
  // printed name, or this loop fails.
  for (const SelectionStyle style : kAllSelectionStyles) {
    const ParsedOptions parsed = ParseOptions({"--selection", std::string(NameOf(style))});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << NameOf(style);
    EXPECT_EQ(std::get<Options>(parsed).selection, style);
  }
}

// A refusal covers the whole list: the result is a message and no Options, even where an earlier
// part was valid, as with the first of two --at-press 60.
TEST(PracticeOptionsTest, RefusedCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    // Matched as a substring, so a row can hold just the wording it is about.
    std::string message_part;
  };
  // Several rows sit one step outside a limit: 18446744073709551616 would wrap to 0 in 64 bits,
  // and 1001, 10001, 60001 and 1000001 are each one over their maximum. --freeze-ms starts at 1
  // and refuses 0, though --fade-ms takes it. After the second colon the rest of a new-round is
  // read as one layout name, hence 'sparse:x'. A repeated press number is refused even with a
  // different change, unlike a repeated --seed, where the last wins.
  const Case cases[] = {
      {{"--frame", "over"},
       "--frame needs outside, inside, lighten, darken, invert or two-colour, not 'over'"},
      {{"--speed", "3"}, "unknown option '--speed'"},
      {{"seed"}, "unknown option 'seed'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "not '-1'"},
      {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
      {{"--seed", "12abc"}, "not '12abc'"},
      {{"--seed", ""}, "not ''"},
      {{"--layout", "easy"}, "--layout needs full, sparse, stuck or tricky, not 'easy'"},
      {{"--log"}, "--log needs a value"},
      {{"--log", ""}, "--log needs a file name"},
      {{"--x", "1e3"}, "--x needs a whole number"},
      {{"--y", "30001"}, "not '30001'"},
      {{"--y", "-2147483649"}, "not '-2147483649'"},
      {{"--at-press", "60"}, "--at-press needs a press number and a change"},
      {{"--at-press", "0", "reshuffle"}, "press number from 1 to 1000000, not '0'"},
      {{"--at-press", "1000001", "reshuffle"}, "not '1000001'"},
      {{"--at-press", "sixty", "reshuffle"}, "not 'sixty'"},
      {{"--at-press", "60", "deal"},
       "new-round[:SEED[:LAYOUT]], reshuffle[:SEED], freeze or hide-faces, not 'deal'"},
      {{"--at-press", "60", "new-round:"},
       "a seed from 0 to 18446744073709551615 after 'new-round:', not ''"},
      {{"--at-press", "60", "reshuffle:-1"}, "after 'reshuffle:', not '-1'"},
      {{"--at-press", "60", "new-round:3:easy"}, "as the new round's layout, not 'easy'"},
      {{"--at-press", "60", "new-round:3:sparse:x"}, "not 'sparse:x'"},
      {{"--at-press", "60", "reshuffle:3:full"}, "a reshuffle keeps its tiles and takes no layout"},
      {{"--at-press", "60", "reshuffle", "--at-press", "60", "new-round"},
       "--at-press 60 is given twice"},
      {{"--press-delay-ms"}, "--press-delay-ms needs a value"},
      {{"--press-delay-ms", "1001"},
       "--press-delay-ms needs a whole number from 0 to 1000, not '1001'"},
      {{"--press-delay-ms", "-1"}, "not '-1'"},
      {{"--link-line-ms"}, "--link-line-ms needs a value"},
      {{"--link-line-ms", "10001"},
       "--link-line-ms needs a whole number from 0 to 10000, not '10001'"},
      {{"--fade-ms", "-5"}, "--fade-ms needs a whole number from 0 to 10000, not '-5'"},
      {{"--fade-ms", "0.5"}, "not '0.5'"},
      {{"--fade", "blink"}, "--fade needs faded or flash, not 'blink'"},
      {{"--selection", "Invert"}, "--selection needs outside, inside, lighten, darken, invert"},
      {{"--selection"}, "--selection needs a value"},
      {{"--hint-after-ms", "60001"}, "--hint-after-ms needs a whole number from 0 to 60000"},
      {{"--freeze-ms", "0"}, "--freeze-ms needs a whole number from 1 to 10000, not '0'"},
      {{"--hide-ms", "10001"}, "--hide-ms needs a whole number from 1 to 10000, not '10001'"},
      {{"--at-press", "5", "freeze:3000"}, "freeze takes nothing after it, not 'freeze:3000'"},
      {{"--at-press", "5", "hide-faces:"}, "hide-faces takes nothing after it"},
      {{"--at-press", "5", "freeze", "--at-press", "5", "hide-faces"},
       "--at-press 5 is given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParsedOptions parsed = ParseOptions(c.args);
    // Must hold before the std::get below, which would throw if the parser had accepted the list.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_NE(std::get<std::string>(parsed).find(c.message_part), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

}  // namespace
}  // namespace marlovex::practice
