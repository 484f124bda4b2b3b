// The planner survey's ground truth, one board a line:
//
//   FAMILY SEED dead
//   FAMILY SEED clear PAIRS
//
// FAMILY and SEED name the board (survey_boards.h); "dead" means an
// exhaustive search found no order that clears it; "clear" gives one that
// does, PAIRS being each pair's two cell indices (1..209, earlier cell
// first) as two hexadecimal digits each, with nothing between. Lines
// starting with '#' are comments.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "solver/eliminate.h"
#include "support/survey_boards.h"

namespace marlovex::testing {

struct SurveyEntry {
  SurveyFamily family;
  std::uint32_t seed = 0;
  bool clearable = false;
  std::vector<RemovedPair> witness;  // empty when dead
};

inline std::string FormatPairs(const std::vector<RemovedPair>& pairs) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const RemovedPair& pair : pairs) {
    for (const CellPos cell : {pair.first, pair.second}) {
      const int k = IndexOf(cell);
      out += kHex[k >> 4];
      out += kHex[k & 15];
    }
  }
  return out;
}

inline std::optional<std::vector<RemovedPair>> ParsePairs(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<RemovedPair> pairs;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    CellIndex cells[2] = {};
    for (int half = 0; half < 2; ++half) {
      const std::string digits = text.substr(i + 2 * static_cast<std::size_t>(half), 2);
      char* end = nullptr;
      const long k = std::strtol(digits.c_str(), &end, 16);
      if (end != digits.c_str() + 2 || !IsValidIndex(static_cast<CellIndex>(k))) {
        return std::nullopt;
      }
      cells[half] = static_cast<CellIndex>(k);
    }
    pairs.push_back(RemovedPair{PosOf(cells[0]), PosOf(cells[1])});
  }
  return pairs;
}

inline std::string FormatSurveyEntry(const SurveyEntry& entry) {
  std::string line = std::string(entry.family.name) + " " + std::to_string(entry.seed);
  return entry.clearable ? line + " clear " + FormatPairs(entry.witness) : line + " dead";
}

// The entries of the file in order; nothing when it cannot be read or a
// line is malformed.
inline std::optional<std::vector<SurveyEntry>> ReadSurveyData(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<SurveyEntry> entries;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t a = line.find(' ');
    const std::size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
    if (b == std::string::npos) return std::nullopt;
    const std::optional<SurveyFamily> family = FindSurveyFamily(line.substr(0, a));
    if (!family) return std::nullopt;
    SurveyEntry entry;
    entry.family = *family;
    entry.seed = static_cast<std::uint32_t>(
        std::strtoul(line.substr(a + 1, b - a - 1).c_str(), nullptr, 10));
    const std::string verdict = line.substr(b + 1);
    if (verdict.rfind("clear ", 0) == 0) {
      const std::optional<std::vector<RemovedPair>> pairs = ParsePairs(verdict.substr(6));
      if (!pairs) return std::nullopt;
      entry.clearable = true;
      entry.witness = *pairs;
    } else if (verdict != "dead") {
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace marlovex::testing
