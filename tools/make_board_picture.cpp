// marlovex-board-picture: draws the window picture of a board written as a
// grid of tile types, e.g. examples/full-board.txt into examples/full-board.bmp.
#include <cstdio>
#include <fstream>
#include <string>

#include "cli/grid_file.h"
#include "tools/board_picture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: marlovex-board-picture GRID.txt OUT.bmp\n");
    return 2;
  }
  const marlovex::cli::GridRead read = marlovex::cli::ReadGridFile(argv[1]);
  if (!read.board) {
    std::fprintf(stderr, "marlovex-board-picture: %s\n", read.error.c_str());
    return 2;
  }
  const std::string bmp = marlovex::tools::BoardSnapshot(*read.board);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(bmp.data(), static_cast<std::streamsize>(bmp.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "marlovex-board-picture: %s: cannot write\n", argv[2]);
    return 2;
  }
  return 0;
}
