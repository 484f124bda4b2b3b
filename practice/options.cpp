#include "options.h"

#include <charconv>

namespace marlovex::practice {
namespace {

// Window corners further out than this are surely typing mistakes.
constexpr int kMaxCoordinate = 30000;

template <typename Int>
bool ParseDecimal(std::string_view text, Int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

std::string Quoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '\'';
  out += s;
  out += '\'';
  return out;
}

}  // namespace

std::string_view Usage() {
  return "usage: practice-game [--seed N] [--layout full|sparse|stuck|tricky] [--log PATH]\n"
         "                     [--x X] [--y Y] [--frame outside|inside] [--print-layout]\n"
         "                     [--help] [--version]\n";
}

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
    if (name != "--seed" && name != "--layout" && name != "--log" && name != "--x" &&
        name != "--y" && name != "--frame") {
      return "unknown option " + Quoted(name);
    }
    if (i + 1 == args.size()) return std::string(name) + " needs a value";
    const std::string_view value = args[++i];

    if (name == "--seed") {
      if (!ParseDecimal(value, options.seed)) {
        return "--seed needs a whole number from 0 to 18446744073709551615, not " + Quoted(value);
      }
    } else if (name == "--layout") {
      const std::optional<LayoutKind> kind = ParseLayoutKind(value);
      if (!kind) return "--layout needs full, sparse, stuck or tricky, not " + Quoted(value);
      options.layout = *kind;
    } else if (name == "--frame") {
      if (value != "outside" && value != "inside") {
        return "--frame needs outside or inside, not " + Quoted(value);
      }
      options.selection_frame =
          value == "inside" ? SelectionFrame::kInside : SelectionFrame::kOutside;
    } else if (name == "--log") {
      if (value.empty()) return "--log needs a file name";
      options.log_path = value;
    } else {
      int& coordinate = name == "--x" ? options.x : options.y;
      if (!ParseDecimal(value, coordinate) || coordinate < -kMaxCoordinate ||
          coordinate > kMaxCoordinate) {
        return std::string(name) + " needs a whole number from " + std::to_string(-kMaxCoordinate) +
               " to " + std::to_string(kMaxCoordinate) + ", not " + Quoted(value);
      }
    }
  }
  return options;
}

}  // namespace marlovex::practice
