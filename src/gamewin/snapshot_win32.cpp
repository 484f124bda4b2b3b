#include "gamewin/snapshot_win32.h"

#include <windows.h>

#include <utility>

#include "gamewin/dpi_context_win32.h"
#include "gamewin/window_handle_win32.h"
#include "image/image.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

std::string Win32SnapshotSource::WindowSnapshot(WindowHandle window) {
  return Capture(window, nullptr);
}

std::string Win32SnapshotSource::AreaSnapshot(WindowHandle window, PixelRect area) {
  return Capture(window, &area);
}

std::string Win32SnapshotSource::Capture(WindowHandle window, const PixelRect* area) {
  const HWND source_window = ToHwnd(window);
  // A minimised window shows nothing of the game, only its small bar: as
  // with no window, there is no board to read.
  if (!IsWindow(source_window) || IsIconic(source_window)) return {};

  // Measured and copied in the window's own DPI terms, as the locator
  // measured it, so that a DPI-unaware game on a scaled display gives the
  // picture it draws, not the system's stretched copy. Declared first, so
  // the thread's context comes back only after every DC below is gone.
  const WindowDpiScope in_its_terms(source_window);

  // The outer rectangle, in screen coordinates; GetWindowDC's origin is its
  // top-left corner, so the copy starts at (0, 0) of that DC.
  RECT outer{};
  if (!GetWindowRect(source_window, &outer)) return {};
  const LONG width = outer.right - outer.left;
  const LONG height = outer.bottom - outer.top;

  // Header, zeroed rows and every size check (a side of 0 or over
  // Image::kMaxSide leaves no image) in one place.
  Image picture;
  picture.Create(width, height, 24);
  if (picture.depth() != 24) return {};

  const WindowDc source = WindowDc::OfWholeWindow(source_window);
  if (!source) return {};
  const UniqueMemoryDc memory(CreateCompatibleDC(source.Dc()));
  if (!memory) return {};
  // Compatible with the window's DC, not the memory DC: a new memory DC
  // holds a 1x1 monochrome bitmap, and a bitmap compatible with it would
  // be monochrome too.
  const UniqueBitmap copy(CreateCompatibleBitmap(source.Dc(), width, height));
  if (!copy) return {};
  {
    const Selection into_memory(memory.Get(), copy.Get());
    if (!into_memory) return {};
    const PixelRect whole{0, 0, width, height};
    const PixelRect copied = area != nullptr ? Intersection(*area, whole) : whole;
    // A new bitmap's pixels are undefined: what is not copied is black.
    if (copied != whole && !PatBlt(memory.Get(), 0, 0, width, height, BLACKNESS)) return {};
    if (!copied.IsEmpty() && !BitBlt(memory.Get(), copied.x, copied.y, copied.width, copied.height,
                                     source.Dc(), copied.x, copied.y, SRCCOPY)) {
      return {};
    }
  }
  // GetDIBits: "The bitmap identified by the hbmp parameter must not be
  // selected into a device context when the application calls this
  // function", hence the selection's scope above.

  // A positive height asks for bottom-up rows; 24 bits with BI_RGB has no
  // colour table, so BITMAPINFO's one RGBQUAD is never written.
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 24;
  format.bmiHeader.biCompression = BI_RGB;

  // The picture keeps its rows as the BMP file does, bottom row first and
  // contiguous, with the same 4-byte row padding GetDIBits writes.
  const int copied = GetDIBits(memory.Get(), copy.Get(), 0, static_cast<UINT>(height),
                               picture.PixelArray(), &format, DIB_RGB_COLORS);
  if (copied != height) return {};

  return std::move(picture).Serialize();
}

}  // namespace marlovex::win32
