// Any bytes as the files of a kept set of a report must be either refused
// with one line naming the file, or replayed as a read's line and a look's
// line, then, where the set's own text holds facts, a decide line (and the
// one logged, should it differ). The input holds the capture, the model's
// picture, the model's types, the blank picture and the set's text, in
// that order, each part ended by the line "--part--".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/report_replay.h"

namespace {

void Fail(const char* condition, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, line, condition);
  std::abort();
}
#define REQUIRE(condition) ((condition) ? void() : Fail(#condition, __LINE__))

constexpr std::string_view kSeparator = "\n--part--\n";

std::string NextPart(std::string_view& rest) {
  const std::size_t end = rest.find(kSeparator);
  const std::string part(rest.substr(0, end));
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + kSeparator.size());
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace marlovex::cli;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  ReplaySetFiles files;
  files.stem = "000001-doubtful-read";
  files.capture = NextPart(rest);
  files.model_picture = NextPart(rest);
  files.model_grid = NextPart(rest);
  files.blank = NextPart(rest);
  files.info = NextPart(rest);
  const ReplayResult result = ReplaySet(files, "report");
  if (!result.error.empty()) {
    REQUIRE(result.lines.empty());
    REQUIRE(result.error.starts_with("report/000001-doubtful-read"));
    REQUIRE(result.error.find('\n') == std::string::npos);
    return 0;
  }
  const auto lines = std::count(result.lines.begin(), result.lines.end(), '\n');
  REQUIRE(lines >= 2 && lines <= 4);
  REQUIRE(lines == 2 ||
          result.lines.find("\n000001-doubtful-read: decide rule=") != std::string::npos);
  REQUIRE(result.lines.starts_with("000001-doubtful-read: read tiles="));
  REQUIRE(result.lines.find("\n000001-doubtful-read: look ") != std::string::npos);
  return 0;
}
