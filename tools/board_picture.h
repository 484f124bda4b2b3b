// Pictures of a game window for tests, benchmarks and examples: a uniform
// background with a detailed tile picture at the capture rectangle of every
// non-blank cell. Drawing is deterministic: the same board always gives the
// same bytes, and each tile type always the same picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "image/image.h"

namespace marlovex::tools {

// The game window's outer size in the sample pictures.
inline constexpr std::int32_t kWindowWidth = 800;
inline constexpr std::int32_t kWindowHeight = 600;

inline constexpr Colour kBackground = Rgb(0x2E, 0x5C, 0x8A);

// Fills `rect` of `picture` with one colour; parts outside the picture are
// dropped.
void FillRect(Image& picture, PixelRect rect, Colour colour);

// Draws the picture of tile type `type` (>= 1) over `rect` (26 x 30): a dark
// frame, a shaded face and a mirrored glyph in a colour of the type's own,
// with the type number written into the face as a strip of bits, so that no
// two types share a picture.
void DrawTile(Image& picture, PixelRect rect, TileType type);
// The same tile as a picture of its own, one cell in size.
Image TilePicture(TileType type);

// What a game draws for a while as it removes a pair, for the tests of the
// look: a line three pixels wide through the middles of the cells along
// `path` (corner cells in order, as LinkPath gives them); a cell's picture
// blended half-way to the background; a ring `width` pixels deep drawn over
// the cell's own outer pixels, as a game frames its selected tile.
inline constexpr Colour kLinkLineColour = Rgb(0xFF, 0x40, 0x40);
inline constexpr Colour kFrameColour = Rgb(0xFF, 0xD2, 0x00);
void DrawLinkLine(Image& picture, const std::vector<CellPos>& path);
void FadeCell(Image& picture, CellPos cell);
void FrameCell(Image& picture, CellPos cell, std::int32_t width = 2);

// A 24-bit picture of the given size filled with kBackground, with the tile
// of every non-blank cell of `board` at its capture rectangle.
Image DrawBoard(const Board& board, std::int32_t width = kWindowWidth,
                std::int32_t height = kWindowHeight);

// DrawBoard serialized: the BMP file a window snapshot would give.
std::string BoardSnapshot(const Board& board, std::int32_t width = kWindowWidth,
                          std::int32_t height = kWindowHeight);

}  // namespace marlovex::tools
