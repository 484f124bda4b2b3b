#include "gamewin/snapshot_win32.h"

#include <utility>

#include "gamewin/dpi_context_win32.h"
#include "gamewin/window_handle_win32.h"
#include "gamewin/window_scale.h"
#include "image/image.h"
#include "image/resample.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {
namespace {

// PrintWindow's flag to take the window's composed content, DirectX
// included (Windows 8.1); older headers lack the name.
constexpr UINT kRenderFullContent = 0x00000002;

PixelRect AsRect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// The window's outer rectangle as it sees itself (in its own DPI context)
// and as the calling thread sees it; both empty when the window is gone.
struct Rects {
  PixelRect own;
  PixelRect seen;
};

Rects Measure(HWND window) {
  RECT own{};
  {
    const WindowDpiScope in_its_terms(window);
    if (!GetWindowRect(window, &own)) return {};
  }
  RECT seen{};
  if (!GetWindowRect(window, &seen)) return {};
  return {AsRect(own), AsRect(seen)};
}

// Copies `copied` of `source` (a DC whose origin is the picture's top-left
// corner at `origin`) into `picture`, whose other pixels stay black.
bool CopyFrom(HDC source, PixelPoint origin, PixelRect copied, Image& picture) {
  const LONG width = picture.width();
  const LONG height = picture.height();
  const UniqueMemoryDc memory(CreateCompatibleDC(source));
  if (!memory) return false;
  // Compatible with the source DC, not the memory DC: a new memory DC
  // holds a 1x1 monochrome bitmap, and a bitmap compatible with it would
  // be monochrome too.
  const UniqueBitmap copy(CreateCompatibleBitmap(source, width, height));
  if (!copy) return false;
  {
    const Selection into_memory(memory.Get(), copy.Get());
    if (!into_memory) return false;
    // A new bitmap's pixels are undefined: what is not copied is black.
    if (copied != PixelRect{0, 0, width, height} &&
        !PatBlt(memory.Get(), 0, 0, width, height, BLACKNESS)) {
      return false;
    }
    if (!copied.IsEmpty() && !BitBlt(memory.Get(), copied.x, copied.y, copied.width, copied.height,
                                     source, origin.x + copied.x, origin.y + copied.y, SRCCOPY)) {
      return false;
    }
  }
  // GetDIBits: "The bitmap identified by the hbmp parameter must not be
  // selected into a device context when the application calls this
  // function", hence the selection's scope above.
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = height;  // positive: bottom-up rows, as the picture keeps them
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 24;
  format.bmiHeader.biCompression = BI_RGB;  // no colour table is written
  return GetDIBits(memory.Get(), copy.Get(), 0, static_cast<UINT>(height), picture.PixelArray(),
                   &format, DIB_RGB_COLORS) == height;
}

// PrintWindow into a bitmap of the picture's size; `area` is not used, the
// window draws itself whole.
bool PrintInto(HWND window, Image& picture) {
  const WindowDc screen = WindowDc::OfClientArea(nullptr);
  if (!screen) return false;
  const UniqueMemoryDc memory(CreateCompatibleDC(screen.Dc()));
  if (!memory) return false;
  const UniqueBitmap copy(CreateCompatibleBitmap(screen.Dc(), picture.width(), picture.height()));
  if (!copy) return false;
  {
    const Selection into_memory(memory.Get(), copy.Get());
    if (!into_memory) return false;
    if (!PatBlt(memory.Get(), 0, 0, picture.width(), picture.height(), BLACKNESS)) return false;
    if (!PrintWindow(window, memory.Get(), kRenderFullContent)) return false;
  }
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = picture.width();
  format.bmiHeader.biHeight = picture.height();
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 24;
  format.bmiHeader.biCompression = BI_RGB;
  return GetDIBits(memory.Get(), copy.Get(), 0, static_cast<UINT>(picture.height()),
                   picture.PixelArray(), &format, DIB_RGB_COLORS) == picture.height();
}

}  // namespace

Capture CaptureWindow(HWND window, CaptureWay way, const PixelRect* area) {
  // No picture, still taken `way`: Home tells what each way gave.
  Capture capture;
  capture.way = way;
  // A minimised window shows nothing of the game, only its small bar: as
  // with no window, there is no board to read.
  if (!IsWindow(window) || IsIconic(window)) return capture;
  const Rects rects = Measure(window);
  const bool own_size = way == CaptureWay::kGameContext || way == CaptureWay::kPrintWindow;
  // Shrunk, the window has lost pixels the game drew: no picture rather
  // than one read as though the game drew it so.
  if (!own_size && ShownSmaller(rects.own, rects.seen)) return capture;
  const PixelRect size = own_size ? rects.own : rects.seen;

  // Header, zeroed rows and every size check (a side of 0 or over
  // Image::kMaxSide leaves no image) in one place.
  Image& picture = capture.pixels;
  picture.Create(size.width, size.height, 24);
  if (picture.depth() != 24) return Capture{{}, {}, way};

  const PixelRect whole{0, 0, size.width, size.height};
  PixelRect copied = whole;
  if (area != nullptr) {
    // The area is in the game's pixels; stretched, it covers the pixels its
    // stretched place touches.
    PictureStretch stretch;
    if (!own_size) {
      stretch = {{rects.seen.width, rects.own.width}, {rects.seen.height, rects.own.height}};
    }
    copied = Intersection(StretchedRect(*area, stretch), whole);
  }

  bool done = false;
  switch (way) {
    case CaptureWay::kGameContext: {
      // Copied in the window's own DPI terms, as it was measured. Declared
      // first, so the thread's context comes back only after the DC is gone.
      const WindowDpiScope in_its_terms(window);
      const WindowDc source = WindowDc::OfWholeWindow(window);
      done = source && CopyFrom(source.Dc(), {0, 0}, copied, picture);
      break;
    }
    case CaptureWay::kPrintWindow: {
      const WindowDpiScope in_its_terms(window);
      done = PrintInto(window, picture);
      break;
    }
    case CaptureWay::kWindowDc: {
      // GetWindowDC's origin is the outer top-left corner.
      const WindowDc source = WindowDc::OfWholeWindow(window);
      done = source && CopyFrom(source.Dc(), {0, 0}, copied, picture);
      break;
    }
    case CaptureWay::kScreen: {
      const WindowDc screen = WindowDc::OfClientArea(nullptr);
      done = screen && CopyFrom(screen.Dc(), {rects.seen.x, rects.seen.y}, copied, picture);
      break;
    }
  }
  if (!done) return Capture{{}, {}, way};
  if (!own_size) {
    capture.stretch =
        WindowStretch(rects.own.width, rects.own.height, rects.seen.width, rects.seen.height);
  }
  return capture;
}

// Where the window is shown at its own size, the copy in its own context,
// as always. Where the system stretches it, the way Home kept for it, or
// else the window DC in the caller's context: measured under Wine 10, the
// copy in the game's context gives the top-left part of the stretched
// picture, not the game's pixels, and PrintWindow leaves a game that does
// not draw on request black (README, "Display scales").
CaptureWay Win32SnapshotSource::WayFor(HWND window) const {
  const Rects rects = Measure(window);
  if (rects.own == rects.seen || rects.own.IsEmpty()) return CaptureWay::kGameContext;
  if (window == kept_window_ && kept_way_) return *kept_way_;
  return CaptureWay::kWindowDc;
}

Capture Win32SnapshotSource::WindowSnapshot(WindowHandle window) {
  const HWND hwnd = ToHwnd(window);
  return CaptureWindow(hwnd, WayFor(hwnd), nullptr);
}

Capture Win32SnapshotSource::AreaSnapshot(WindowHandle window, PixelRect area) {
  const HWND hwnd = ToHwnd(window);
  return CaptureWindow(hwnd, WayFor(hwnd), &area);
}

std::vector<Capture> Win32SnapshotSource::PicturesEachWay(WindowHandle window) {
  const HWND hwnd = ToHwnd(window);
  const Rects rects = Measure(hwnd);
  std::vector<Capture> pictures;
  if (rects.own == rects.seen || rects.own.IsEmpty()) {
    pictures.push_back(CaptureWindow(hwnd, CaptureWay::kGameContext, nullptr));
    return pictures;
  }
  for (const CaptureWay way :
       {CaptureWay::kGameContext, CaptureWay::kPrintWindow, CaptureWay::kWindowDc}) {
    pictures.push_back(CaptureWindow(hwnd, way, nullptr));
  }
  return pictures;
}

void Win32SnapshotSource::UseWay(WindowHandle window, std::optional<CaptureWay> way) {
  kept_window_ = ToHwnd(window);
  kept_way_ = way;
}

}  // namespace marlovex::win32
