/*
 * Loads BMP files through a size-capped read and the image loader's check, then recognises a board
 * in each, stopping at the first failure.
 */
#include "cli/snapshot_file.h"

#include <utility>

#include "board/recognition.h"
#include "cli/file_read.h"
#include "image/image.h"

namespace marlovex::cli {
std::optional<std::string> ReadSnapshotFile(const std::string& path, std::string& error) {
  std::optional<std::string> bytes = ReadSmallFile(path, kSnapshotFileLimit, error);
  if (!bytes) return std::nullopt;
  Image picture;
  if (const BmpError why = picture.Load(std::move(*bytes)); why != BmpError::kNone) {
    error = path + ": " + std::string(Describe(why));
    return std::nullopt;
  }
  return std::move(picture).Serialize();
}

BoardsRead RecogniseSnapshotFiles(const std::vector<std::string>& paths) {
  BoardsRead result;
  RecognitionState state;
  // Reused across files; push_back stores a copy, so later reads leave earlier results alone.
  Board board;
  for (const std::string& path : paths) {
    std::optional<std::string> bytes = ReadSnapshotFile(path, result.error);
    if (!bytes) {
      // Boards already read are dropped, so an error never comes with a partial list.
      result.boards.clear();
      return result;
    }
    ReadBoard(board, state, std::move(*bytes));
    result.boards.push_back(board);
  }
  return result;
}

}  // namespace marlovex::cli
