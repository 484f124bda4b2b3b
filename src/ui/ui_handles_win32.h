// Move-only owners for what the assistant's own window acquires from the
// system: its window class, the window itself, a GDI font, a registered
// hotkey and the notification-area icon. Each releases its handle exactly
// once, on every path; none can be copied, so no handle is ever released
// twice. (The icons are loaded with LR_SHARED: the system owns those, and
// DestroyIcon must not be called on them, so they need no owner here.)
#pragma once

#include <windows.h>
// shellapi.h uses the types windows.h declares, so it comes second.
#include <shellapi.h>

#include <utility>

namespace marlovex::win32 {

// A single handle released by Traits::Close. Traits::Handle is a pointer
// type whose empty value is nullptr.
template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Gives up ownership without releasing, for a handle the system has
  // already destroyed (a window after WM_NCDESTROY).
  Handle Disown() { return std::exchange(handle_, nullptr); }

  void Reset() {
    if (handle_ != nullptr) Traits::Close(std::exchange(handle_, nullptr));
  }

 private:
  Handle handle_ = nullptr;
};

struct FontTraits {
  using Handle = HFONT;
  static void Close(HFONT font) { DeleteObject(font); }
};
// A font from CreateFontIndirectW. Delete it only once no window uses it
// any more: WM_SETFONT does not take ownership.
using UniqueFont = UniqueHandle<FontTraits>;

struct WindowTraits {
  using Handle = HWND;
  static void Close(HWND window) { DestroyWindow(window); }
};
using UniqueWindow = UniqueHandle<WindowTraits>;

// A window class registered by RegisterClassExW, unregistered by atom. The
// class must outlive every window of it: UnregisterClassW fails while one
// exists.
class RegisteredClass {
 public:
  RegisteredClass() = default;
  RegisteredClass(ATOM atom, HINSTANCE instance) : atom_(atom), instance_(instance) {}
  RegisteredClass(RegisteredClass&& other) noexcept
      : atom_(std::exchange(other.atom_, ATOM{0})), instance_(other.instance_) {}
  RegisteredClass& operator=(RegisteredClass&& other) noexcept {
    if (this != &other) {
      Reset();
      atom_ = std::exchange(other.atom_, ATOM{0});
      instance_ = other.instance_;
    }
    return *this;
  }
  RegisteredClass(const RegisteredClass&) = delete;
  RegisteredClass& operator=(const RegisteredClass&) = delete;
  ~RegisteredClass() { Reset(); }

  ATOM Atom() const { return atom_; }
  explicit operator bool() const { return atom_ != 0; }

  void Reset() {
    if (atom_ != 0) UnregisterClassW(MAKEINTATOM(std::exchange(atom_, ATOM{0})), instance_);
  }

 private:
  ATOM atom_ = 0;
  HINSTANCE instance_ = nullptr;
};

// A system-wide hotkey registered for a window by RegisterHotKey.
class RegisteredHotkey {
 public:
  RegisteredHotkey() = default;
  RegisteredHotkey(HWND window, int id) : window_(window), id_(id) {}
  RegisteredHotkey(RegisteredHotkey&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), id_(other.id_) {}
  RegisteredHotkey& operator=(RegisteredHotkey&& other) noexcept {
    if (this != &other) {
      Reset();
      window_ = std::exchange(other.window_, nullptr);
      id_ = other.id_;
    }
    return *this;
  }
  RegisteredHotkey(const RegisteredHotkey&) = delete;
  RegisteredHotkey& operator=(const RegisteredHotkey&) = delete;
  ~RegisteredHotkey() { Reset(); }

  int Id() const { return id_; }

  void Reset() {
    if (window_ != nullptr) UnregisterHotKey(std::exchange(window_, nullptr), id_);
  }

 private:
  HWND window_ = nullptr;
  int id_ = 0;
};

// An icon in the notification area, added with NIM_ADD and removed with
// NIM_DELETE. The shell identifies it by (window, id) and keeps its own copy
// of the icon, but the icon handle must stay valid until the entry is gone.
class TrayIcon {
 public:
  TrayIcon() = default;
  TrayIcon(TrayIcon&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), id_(other.id_) {}
  TrayIcon& operator=(TrayIcon&& other) noexcept {
    if (this != &other) {
      Reset();
      window_ = std::exchange(other.window_, nullptr);
      id_ = other.id_;
    }
    return *this;
  }
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon() { Reset(); }

  // Adds the icon with `tip` as its tooltip (cut to the 127 characters
  // szTip holds); an empty owner when the shell refuses it.
  static TrayIcon Add(HWND window, UINT id, HICON icon, const wchar_t* tip) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = id;
    data.uFlags = NIF_ICON | NIF_TIP;
    data.hIcon = icon;
    lstrcpynW(data.szTip, tip, ARRAYSIZE(data.szTip));
    TrayIcon added;
    if (Shell_NotifyIconW(NIM_ADD, &data)) {
      added.window_ = window;
      added.id_ = id;
    }
    return added;
  }

  explicit operator bool() const { return window_ != nullptr; }

  void Reset() {
    if (window_ == nullptr) return;
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = std::exchange(window_, nullptr);
    data.uID = id_;
    Shell_NotifyIconW(NIM_DELETE, &data);
  }

 private:
  HWND window_ = nullptr;
  UINT id_ = 0;
};

}  // namespace marlovex::win32
