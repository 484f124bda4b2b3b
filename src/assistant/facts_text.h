// The facts a decision was taken on, and the decision, as one line of words
// each: kept with the pictures that decided, so that `marlovex-cli replay`
// decides again from the same facts and shows the rule the run logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "assistant/decide.h"

namespace marlovex {

// "facts glance=- picture=1 ... window=bound cleared=0 ...": every fact by
// name, those of a moment not reached as "-".
std::string FactsLine(const Facts& facts);

// The facts of a line FactsLine wrote; nothing for any other text (a field
// missing, unknown or out of range).
std::optional<Facts> ParseFactsLine(std::string_view line);

// "decide rule=NAME step=STEP", the run log's words.
std::string DecisionLine(const Decision& decision);

}  // namespace marlovex
