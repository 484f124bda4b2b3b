// One move-only owner per kind of Windows handle the practice game holds.
// Copying is deleted so no handle is ever released twice; declare owners in
// the order they are acquired and they are released in the mirror order.
#pragma once

#include <windows.h>

#include <utility>

namespace marlovex::practice {

template <typename Traits>
class Unique {
 public:
  using Handle = typename Traits::Handle;

  Unique() = default;
  explicit Unique(Handle h) : handle_(h) {}
  ~Unique() { Reset(); }

  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;
  Unique(Unique&& other) noexcept : handle_(std::exchange(other.handle_, Traits::Invalid())) {}
  Unique& operator=(Unique&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, Traits::Invalid());
    }
    return *this;
  }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::Invalid(); }
  void Reset() {
    if (*this) Traits::Close(handle_);
    handle_ = Traits::Invalid();
  }

 private:
  Handle handle_ = Traits::Invalid();
};

// CreateFileW reports failure as INVALID_HANDLE_VALUE, not null.
struct FileTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle h) { ::CloseHandle(h); }
};
using UniqueFile = Unique<FileTraits>;

// A DC from CreateCompatibleDC is deleted, never released (ReleaseDC is for
// GetDC/GetWindowDC).
struct MemoryDcTraits {
  using Handle = HDC;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { ::DeleteDC(h); }
};
using UniqueMemoryDc = Unique<MemoryDcTraits>;

template <typename GdiHandle>
struct GdiObjectTraits {
  using Handle = GdiHandle;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { ::DeleteObject(h); }
};
using UniqueBitmap = Unique<GdiObjectTraits<HBITMAP>>;
using UniqueFont = Unique<GdiObjectTraits<HFONT>>;

// CommandLineToArgvW's array is one LocalAlloc block.
struct ArgvTraits {
  using Handle = LPWSTR*;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { ::LocalFree(h); }
};
using UniqueArgv = Unique<ArgvTraits>;

// A window still alive when its owner goes (an early return from the message
// loop) is destroyed; one already destroyed by the user is left alone.
struct WindowTraits {
  using Handle = HWND;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) {
    if (::IsWindow(h)) ::DestroyWindow(h);
  }
};
using UniqueWindow = Unique<WindowTraits>;

// A GDI object selected into a DC; the DC's previous object is put back
// before the selected one may be deleted (DeleteObject fails on a selected
// object).
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~SelectedObject() {
    if (previous_ != nullptr && previous_ != HGDI_ERROR) ::SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// BeginPaint/EndPaint around one WM_PAINT; EndPaint must follow every
// BeginPaint, and it validates the update region.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {}
  ~PaintScope() { ::EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  HDC dc() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// A registered window class, unregistered when its owner goes.
class RegisteredClass {
 public:
  RegisteredClass(const WNDCLASSEXW& wc)
      : instance_(wc.hInstance), atom_(::RegisterClassExW(&wc)) {}
  ~RegisteredClass() {
    if (atom_ != 0) ::UnregisterClassW(MAKEINTATOM(atom_), instance_);
  }
  RegisteredClass(const RegisteredClass&) = delete;
  RegisteredClass& operator=(const RegisteredClass&) = delete;

  explicit operator bool() const { return atom_ != 0; }
  ATOM atom() const { return atom_; }

 private:
  HINSTANCE instance_;
  ATOM atom_;
};

}  // namespace marlovex::practice
