#include "cli/file_read.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace marlovex::cli {

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit,
                                         std::string& error) {
  // The name is UTF-8; on Windows the path becomes UTF-16, which opens
  // names the ANSI code page cannot spell.
  const std::filesystem::path name(
      std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
  std::error_code ec;
  const auto status = std::filesystem::status(name, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = path + ": cannot open: no such file";
    return std::nullopt;
  }
  if (std::filesystem::is_directory(status)) {
    error = path + ": is a directory";
    return std::nullopt;
  }
  // A FIFO, a device or a socket may never end, or block opening: a FIFO
  // without a writer waits for one for ever.
  if (!std::filesystem::is_regular_file(status)) {
    error = path + ": not a regular file";
    return std::nullopt;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    error = path + ": cannot open: " + std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 16];
  while (in) {
    in.read(buffer, sizeof buffer);
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) {
      error = path + ": file too large (over " + std::to_string(limit) + " bytes)";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = path + ": read error";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace marlovex::cli
