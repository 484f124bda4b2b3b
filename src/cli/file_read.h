// Reading the files the user names on the command line: whole, bounded in
// size, and with every fault reported as "PATH: reason".
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace marlovex::cli {

// Reads a whole regular file of at most `limit` bytes, its name given in
// UTF-8; on failure returns nothing and sets `error` to "PATH: reason".
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit,
                                         std::string& error);

}  // namespace marlovex::cli
