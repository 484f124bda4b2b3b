/*
 * Draws three sets of icon tiles in code and lays them out as boards. Shapes are functions that
 * say whether a point is inside, and Canvas turns them into blended pixels. DrawSet gives each
 * icon a fresh canvas and generator and passes them to the drawing function of its set;
 * IconPictures keeps the finished sets. IconBoardKinds deals icon numbers plus one as tile types,
 * and IconBoardPicture undoes that offset when it copies icons onto the game's background. The two
 * icons of a pair repeat the same random draws, so only the twist separates them.
 */
#include "support/icon_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <utility>

#include "board/geometry.h"
#include "support/seeded_board.h"
#include "support/stretched_board.h"

namespace marlovex::testing {
namespace {

// Both sizes must agree with IconPicture's 26 x 30, as pixels are copied between the two arrays by
// plain index.
constexpr int kW = 26;
constexpr int kH = 30;

struct Paint {
  double r = 0, g = 0, b = 0;
};

Paint Mix(Paint a, Paint b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A tile being drawn, in floating point so that smooth edges blend.
class Canvas {
 public:
  explicit Canvas(Paint fill) { pixels_.fill(fill); }

  // Paints `colour` where `inside` holds, weighted by how much of each pixel
  // it covers (4 x 4 samples a pixel) and by `alpha`.
  template <typename Inside>
  void Fill(const Inside& inside, Paint colour, double alpha = 1.0) {
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        int covered = 0;
        for (int j = 0; j < 4; ++j) {
          // Samples lie at 1/8, 3/8, 5/8 and 7/8 of the pixel each way. A box whose top is at 20.5
          // catches the lower two sample rows of pixel row 20, 8 of 16, and so blends in at half
          // strength.
          for (int i = 0; i < 4; ++i) covered += inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4);
        }
        if (covered == 0) continue;
        Paint& p = pixels_[static_cast<std::size_t>(y * kW + x)];
        // The colour is mixed over what is already there, so later fills cover earlier ones and
        // the order of calls is part of the drawing.
        p = Mix(p, colour, alpha * covered / 16.0);
      }
    }
  }

  // A vertical gradient from `top` to `bottom` where `inside` holds.
  template <typename Inside>
  void Shade(const Inside& inside, Paint top, Paint bottom) {
    for (int y = 0; y < kH; ++y) {
      // The gradient runs over the tile's full height, not the shape's: a shape that starts at row
      // 6 begins 6/29 of the way from top to bottom colour.
      const Paint c = Mix(top, bottom, y / double(kH - 1));
      Fill([&](double u, double v) { return v >= y && v < y + 1 && inside(u, v); }, c);
    }
  }

  IconPicture Picture() const {
    IconPicture out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto level = [](double v) {
        // Rounding waits until here, so repeated blends lose nothing. The clamp is needed because
        // Darker with a factor above 1 can pass 255.
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
      };
      out[i] = Rgb(level(pixels_[i].r), level(pixels_[i].g), level(pixels_[i].b));
    }
    return out;
  }

 private:
  std::array<Paint, kW * kH> pixels_{};
};

auto Disc(double cx, double cy, double rx, double ry) {
  return [=](double u, double v) {
    const double dx = (u - cx) / rx;
    const double dy = (v - cy) / ry;
    return dx * dx + dy * dy <= 1;
  };
}

// The width is measured inward from r, so a ring with a disc's radius outlines it without making
// it larger.
auto Ring(double cx, double cy, double r, double width) {
  return [=](double u, double v) {
    const double d = std::hypot(u - cx, v - cy);
    return d <= r && d >= r - width;
  };
}

// The far edges are excluded, so boxes that meet at a whole coordinate share no sample.
auto Box(double x0, double y0, double x1, double y1) {
  return [=](double u, double v) { return u >= x0 && u < x1 && v >= y0 && v < y1; };
}

auto Stroke(double x0, double y0, double x1, double y1, double width) {
  return [=](double u, double v) {
    const double dx = x1 - x0, dy = y1 - y0;
    // Finds the nearest point of the segment, with t held to 0..1. Beyond an end the distance is
    // taken to the end point itself, which gives the stroke round caps.
    const double t = std::clamp(((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(u - (x0 + t * dx), v - (y0 + t * dy)) <= width / 2;
  };
}

// The plate every tile of a set is drawn on: outline, light top-left
// bevel, dark bottom-right bevel, a face shaded top to bottom.
void Plate(Canvas& c, Paint face_top, Paint face_bottom) {
  // Each box leaves a strip of the one before: the outline round the border, the dark bevel in
  // column 24 and row 28, the light bevel in column 1 and row 1.
  c.Fill(Box(0, 0, kW, kH), {40, 40, 52});
  c.Fill(Box(1, 1, kW - 1, kH - 1), {92, 92, 112});
  c.Fill(Box(1, 1, kW - 2, kH - 2), {250, 250, 246});
  c.Shade(Box(2, 2, kW - 2, kH - 2), face_top, face_bottom);
}

const Paint kHues[] = {{250, 204, 48},  {242, 140, 40},  {96, 190, 80}, {70, 140, 230},
                       {236, 110, 170}, {150, 100, 210}, {220, 60, 50}, {60, 190, 190}};

// 0 .. n - 1, as a coordinate.
double Roll(std::mt19937& rng, unsigned n) { return static_cast<double>(rng() % n); }

Paint Darker(Paint p, double f) { return {p.r * f, p.g * f, p.b * f}; }

// What sets icon n ^ 1 apart from icon n: a mark for some pairs, a colour
// for others.
struct Twist {
  bool mark = false;
  bool colour = false;
};

void DrawFace(Canvas& c, std::mt19937& rng, int base, Twist twist) {
  Plate(c, {214, 222, 236}, {176, 188, 210});
  // Eyes repeat every 4 bases and mouths every 12, so base / 12 shifts the skin: bases 0 and 12
  // have the same eyes and mouth but hues 0 and 1. The first four hues are skins, the last four
  // only tint a twisted one.
  Paint skin = kHues[(base % 4 + base / 12) % 4];
  if (twist.colour) skin = Mix(skin, kHues[(base % 4 + base / 12) % 4 + 4], 0.45);
  const double r = 8.5 + Roll(rng, 3) * 0.5;
  c.Fill(Disc(13, 15, r, r), skin);
  c.Fill(Ring(13, 15, r, 1.0), Darker(skin, 0.55));
  const Paint ink{50, 34, 24};
  switch (base % 4) {
    case 0:
      c.Fill(Disc(10, 13, 1.2, 1.2), ink);
      c.Fill(Disc(16, 13, 1.2, 1.2), ink);
      break;
    case 1:
      c.Fill(Disc(10, 12.5, 1.0, 2.0), ink);
      c.Fill(Disc(16, 12.5, 1.0, 2.0), ink);
      break;
    case 2:
      c.Fill(Stroke(8.5, 13, 11.5, 13, 1), ink);
      c.Fill(Stroke(14.5, 13, 17.5, 13, 1), ink);
      break;
    default:
      c.Fill(Stroke(9, 12, 11, 14, 1), ink);
      c.Fill(Stroke(11, 12, 9, 14, 1), ink);
      c.Fill(Stroke(15, 12, 17, 14, 1), ink);
      c.Fill(Stroke(17, 12, 15, 14, 1), ink);
  }
  switch (base / 4 % 3) {
    case 0:
      // Keeps the part of the ring below v = 17, an arc that curves up at both ends.
      c.Fill([](double u, double v) { return v > 17 && Ring(13, 15, 5, 1.2)(u, v); }, ink);
      break;
    case 1:
      c.Fill(Stroke(10, 19, 16, 19, 1.2), ink);
      break;
    default:
      c.Fill(Disc(13, 19, 2, 1.6), ink);
      c.Fill(Disc(13, 19.4, 1.1, 0.8), {220, 80, 80});
  }
  if (twist.mark) c.Fill(Disc(18.5, 16.5, 1.4, 1.8), {30, 30, 90});
}

void DrawGlossy(Canvas& c, std::mt19937& rng, int base, Twist twist) {
  Plate(c, {236, 232, 222}, {204, 198, 186});
  // The shape repeats every 4 bases, and the hue moves on by 5 each time: bases 0, 4, 8, 12 and 16
  // share a shape but take hues 0, 5, 2, 7 and 4.
  const int hue_at = (base / 4 + base) % 8;
  Paint hue = kHues[hue_at];
  if (twist.colour) hue = Mix(hue, kHues[(hue_at + 3) % 8], 0.5);
  const int shape = base % 4;
  const auto inside = [shape](double u, double v) {
    switch (shape) {
      case 0:
        return Box(5, 6, 21, 24)(u, v);
      case 1:
        return Disc(13, 15, 8.5, 9)(u, v);
      case 2:
        return v >= 6 && v <= 24 && std::abs(u - 13) <= (v - 6) * 0.47;
      default:
        return std::abs(u - 13) / 8.5 + std::abs(v - 15) / 9.5 <= 1;
    }
  };
  c.Fill(inside, Darker(hue, 0.5));
  c.Shade(
      [&](double u, double v) {
        // A point is shaded only if its neighbours one pixel away on all four sides are inside
        // too, so a rim of the dark fill stays as the outline.
        return inside(u - 1, v) && inside(u + 1, v) && inside(u, v - 1) && inside(u, v + 1);
      },
      Mix(hue, {255, 255, 255}, 0.35), Darker(hue, 0.8));
  c.Fill(Disc(10, 10, 3.5, 2), {255, 255, 255}, 0.55);
  const double sx = 9 + Roll(rng, 6), sy = 14 + Roll(rng, 5);
  c.Fill(Stroke(sx, sy, sx + 5, sy + 2, 1.0), {255, 255, 255}, 0.8);
  if (twist.mark) {
    c.Fill(Disc(19, 21, 2.2, 2.2), {40, 160, 60});
    c.Fill(Box(18, 20.5, 20, 21.5), {255, 255, 255});
  }
}

void DrawLineArt(Canvas& c, std::mt19937& rng, int /*base*/, Twist twist) {
  Plate(c, {242, 242, 238}, {226, 226, 220});
  // The ink is drawn from the generator even when the twist then replaces it. Skipping that draw
  // would shift all later ones and give the look-alike different strokes.
  Paint ink = rng() % 2 ? Paint{40, 60, 120} : Paint{70, 70, 70};
  if (twist.colour) ink = Paint{170, 50, 40};
  double x = 5 + Roll(rng, 5), y = 6 + Roll(rng, 5);
  // Each stroke starts where the last one ended, which makes one bent line through six points.
  for (int i = 0; i < 5; ++i) {
    const double nx = 5 + Roll(rng, 16), ny = 6 + Roll(rng, 18);
    c.Fill(Stroke(x, y, nx, ny, 1.0), ink);
    x = nx;
    y = ny;
  }
  const double bx = 6 + Roll(rng, 12), by = 8 + Roll(rng, 14);
  c.Fill(Box(bx, by, bx + 3, by + 2), ink);
  // A factor above 1 lightens the ink: the twisted red of 170 becomes 272, which Picture cuts to
  // 255.
  c.Fill(Box(7, 22, 19, 23), Darker(ink, 1.6));
  if (twist.mark) c.Fill(Box(17, 7, 20, 10), ink);
}

std::vector<IconPicture> DrawSet(IconSet set) {
  std::vector<IconPicture> pictures;
  for (int n = 0; n < kIconsPerSet; ++n) {
    // Both icons of a pair draw from one seed; the second is twisted. The
    // features that tell bases apart come from the base's number, so that
    // no two bases draw alike.
    std::mt19937 rng(static_cast<std::uint32_t>(1000 * static_cast<int>(set) + n / 2));
    Twist twist;
    // Icon 1 (base 0) gets a mark, icon 3 (base 1) a colour, and so on in turn.
    if (n % 2 == 1) {
      twist.mark = (n / 2) % 2 == 0;
      twist.colour = !twist.mark;
    }
    Canvas canvas({0, 0, 0});
    switch (set) {
      case IconSet::kFaces:
        DrawFace(canvas, rng, n / 2, twist);
        break;
      case IconSet::kGlossy:
        DrawGlossy(canvas, rng, n / 2, twist);
        break;
      case IconSet::kLineArt:
        DrawLineArt(canvas, rng, n / 2, twist);
        break;
    }
    pictures.push_back(canvas.Picture());
  }
  return pictures;
}

}  // namespace

std::string_view NameOf(IconSet set) {
  switch (set) {
    case IconSet::kFaces:
      return "faces";
    case IconSet::kGlossy:
      return "glossy";
    case IconSet::kLineArt:
      return "line art";
  }
  return "?";
}

const std::vector<IconPicture>& IconPictures(IconSet set) {
  // Drawn on first use, for the life of the process (tests and tools run
  // their boards on one thread).
  static std::map<IconSet, std::vector<IconPicture>> drawn;
  auto found = drawn.find(set);
  // A map does not move its entries when others are added, so a reference returned for one set
  // stays valid while further sets are drawn.
  if (found == drawn.end()) found = drawn.emplace(set, DrawSet(set)).first;
  return found->second;
}

Board IconBoardKinds(std::uint64_t seed, int kinds) {
  std::mt19937 rng(static_cast<std::uint32_t>(seed));
  // Whole look-alike pairs first, in an order of the seed's.
  std::vector<int> pairs(kIconsPerSet / 2);
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = static_cast<int>(i);
  for (std::size_t i = pairs.size() - 1; i > 0; --i) std::swap(pairs[i], pairs[rng() % (i + 1)]);
  std::vector<TileType> cells;
  const int each = kinds >= 26 ? 8 : 2;
  for (int k = 0; k < kinds; ++k) {
    // k / 2 picks the pair and k % 2 the icon in it. With pairs starting 7, 2 and three kinds, the
    // icons are 14, 15 and 4, dealt as types 15, 16 and 5. There are 20 pairs, so `kinds` must not
    // pass 40.
    const int icon = 2 * pairs[static_cast<std::size_t>(k / 2)] + k % 2;
    cells.insert(cells.end(), static_cast<std::size_t>(each), icon + 1);
  }
  return ShuffledBoard(std::move(cells), rng);
}

Image IconBoardPicture(IconSet set, const Board& board) {
  // Supplies the background; cells that are blank on `board` keep what is drawn here.
  Image picture = PracticeBoardPicture(1, practice::Kinds{});
  const std::vector<IconPicture>& icons = IconPictures(set);
  for (CellIndex k = 1; k <= kCellCount; ++k) {
    const TileType t = board.at(k).type;
    if (t == kBlank) continue;
    // Types beyond the set wrap round: type 41 shows icon 0 again.
    const IconPicture& icon = icons[static_cast<std::size_t>(t - 1) % icons.size()];
    const PixelRect r = CaptureRect(PosOf(k));
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        picture.SetPixel(r.x + x, r.y + y, icon[static_cast<std::size_t>(y * kW + x)]);
      }
    }
  }
  return picture;
}

}  // namespace marlovex::testing
