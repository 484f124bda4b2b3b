// The facts a kept set carries, written and read back: the replay decides
// on them again, so a fact lost or misread on the way would have it name
// another rule than the run did.
#include "assistant/facts_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marlovex {
namespace {

Facts Glance(bool shown) {
  Facts facts;
  facts.glance = GlanceSeen{shown};
  facts.progress.in_flight = true;
  return facts;
}

Facts Look() {
  Facts facts;
  facts.look.changed = 3;
  facts.look.drawn = 209;
  facts.progress.settled = true;
  facts.progress.drawing_outlasted = true;
  return facts;
}

Facts WindowLost() {
  Facts facts = Look();
  facts.window = WindowFact::kMinimised;
  return facts;
}

Facts Read() {
  Facts facts = Look();
  facts.window = WindowFact::kBound;
  ReadSeen read;
  read.unknown = 64;
  read.fresh_plausible = true;
  read.same_layout = true;
  read.asked_to_keep = true;
  facts.read = read;
  return facts;
}

TEST(FactsTextTest, EveryMomentReadsBackToTheSameDecision) {
  for (const Facts& facts : {Glance(true), Glance(false), Look(), WindowLost(), Read()}) {
    const std::string line = FactsLine(facts);
    SCOPED_TRACE(line);
    const std::optional<Facts> back = ParseFactsLine(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(FactsLine(*back), line);
    EXPECT_EQ(DecisionLine(Decide(*back)), DecisionLine(Decide(facts)));
  }
  EXPECT_EQ(DecisionLine(Decide(Read())), "decide rule=new-board step=take-new-board");
}

TEST(FactsTextTest, AnyOtherTextIsNoFacts) {
  const std::string good = FactsLine(Read());
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string line = good;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  const std::vector<std::string> bad = {
      "",
      "facts",
      "decide rule=cleared step=take-read",
      with("facts ", "fact "),
      with(" unknown=64", ""),                        // a fact missing
      with(" unknown=64", " unknown=64 unknown=64"),  // said twice
      with("unknown=64", "unknown=210"),              // more cells than the board has
      with("unknown=64", "unknown=-1"),
      with("unknown=64", "unknown=6x"),
      with("settled=1", "settled=2"),  // a flag is 0 or 1
      with("window=bound", "window=elsewhere"),
      with("glance=-", "glance=yes"),
      with("cleared=0", "cleared=-"),  // a read is there whole or not at all
      with(" picture=1", " picture=1 colour"),
  };
  for (const std::string& line : bad) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(ParseFactsLine(line));
  }
}

}  // namespace
}  // namespace marlovex
