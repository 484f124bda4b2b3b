// Move-only owners for the GDI and window handles the Windows layer acquires
// while it looks at or talks to a window. Each releases its handle exactly
// once, with the function the handle's documentation pairs with its
// acquisition, on every path out of the scope that made it. Declare them in
// acquisition order: destruction then runs in the mirror order, which is the
// order GDI requires (a selection is undone before its DC or the selected
// object is deleted, a memory DC is deleted before the window DC it was made
// compatible with is released).
#pragma once

#include <windows.h>

#include <utility>

namespace marlovex::win32 {

// A window's device context from GetWindowDC or GetDC. "Each call to
// GetWindowDC must have a corresponding call to ReleaseDC" with the same
// window; DeleteDC must not be used on it.
class WindowDc {
 public:
  WindowDc() = default;
  // GetWindowDC: the whole window, caption and frame included.
  static WindowDc OfWholeWindow(HWND window) { return WindowDc(window, GetWindowDC(window)); }

  WindowDc(WindowDc&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}
  WindowDc& operator=(WindowDc&& other) noexcept {
    if (this != &other) {
      Reset();
      window_ = std::exchange(other.window_, nullptr);
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() { Reset(); }

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

  void Reset() {
    if (dc_ != nullptr) ReleaseDC(window_, std::exchange(dc_, nullptr));
    window_ = nullptr;
  }

 private:
  WindowDc(HWND window, HDC dc) : window_(window), dc_(dc) {}

  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

// A memory device context from CreateCompatibleDC, deleted with DeleteDC.
class MemoryDc {
 public:
  MemoryDc() = default;
  explicit MemoryDc(HDC dc) : dc_(dc) {}
  MemoryDc(MemoryDc&& other) noexcept : dc_(std::exchange(other.dc_, nullptr)) {}
  MemoryDc& operator=(MemoryDc&& other) noexcept {
    if (this != &other) {
      Reset();
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  ~MemoryDc() { Reset(); }

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

  void Reset() {
    if (dc_ != nullptr) DeleteDC(std::exchange(dc_, nullptr));
  }

 private:
  HDC dc_ = nullptr;
};

// A bitmap from CreateCompatibleBitmap or CreateDIBSection, deleted with
// DeleteObject. DeleteObject fails on a bitmap still selected into a DC, so
// any Selection of it must end first.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
  Bitmap(Bitmap&& other) noexcept : bitmap_(std::exchange(other.bitmap_, nullptr)) {}
  Bitmap& operator=(Bitmap&& other) noexcept {
    if (this != &other) {
      Reset();
      bitmap_ = std::exchange(other.bitmap_, nullptr);
    }
    return *this;
  }
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap() { Reset(); }

  HBITMAP Get() const { return bitmap_; }
  explicit operator bool() const { return bitmap_ != nullptr; }

  void Reset() {
    if (bitmap_ != nullptr) DeleteObject(std::exchange(bitmap_, nullptr));
  }

 private:
  HBITMAP bitmap_ = nullptr;
};

// A brush from CreateSolidBrush and the like, deleted with DeleteObject
// (never a stock brush from GetStockObject, which must not be deleted).
class Brush {
 public:
  Brush() = default;
  explicit Brush(HBRUSH brush) : brush_(brush) {}
  Brush(Brush&& other) noexcept : brush_(std::exchange(other.brush_, nullptr)) {}
  Brush& operator=(Brush&& other) noexcept {
    if (this != &other) {
      Reset();
      brush_ = std::exchange(other.brush_, nullptr);
    }
    return *this;
  }
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  ~Brush() { Reset(); }

  HBRUSH Get() const { return brush_; }
  explicit operator bool() const { return brush_ != nullptr; }

  void Reset() {
    if (brush_ != nullptr) DeleteObject(std::exchange(brush_, nullptr));
  }

 private:
  HBRUSH brush_ = nullptr;
};

// An object selected into a DC with SelectObject; ending the selection
// selects back the object it displaced, as the SelectObject documentation
// asks before the DC or the object is deleted.
class Selection {
 public:
  Selection() = default;
  // SelectObject returns NULL (or HGDI_ERROR for a region) on failure; then
  // nothing was selected and there is nothing to undo.
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {
    if (previous_ == HGDI_ERROR) previous_ = nullptr;
    if (previous_ == nullptr) dc_ = nullptr;
  }
  Selection(Selection&& other) noexcept
      : dc_(std::exchange(other.dc_, nullptr)),
        previous_(std::exchange(other.previous_, nullptr)) {}
  Selection& operator=(Selection&& other) noexcept {
    if (this != &other) {
      Reset();
      dc_ = std::exchange(other.dc_, nullptr);
      previous_ = std::exchange(other.previous_, nullptr);
    }
    return *this;
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() { Reset(); }

  explicit operator bool() const { return previous_ != nullptr; }

  void Reset() {
    if (previous_ != nullptr) SelectObject(dc_, std::exchange(previous_, nullptr));
    dc_ = nullptr;
  }

 private:
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace marlovex::win32
