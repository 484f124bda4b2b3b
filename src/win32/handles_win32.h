// Move-only owners for every Windows handle the assistant, the practice game
// and their tests acquire: files and processes, device contexts and GDI
// objects, windows and their classes, hotkeys and the notification-area
// icon. Each releases what it holds exactly once, with the function the
// handle's documentation pairs with its acquisition, on every path out of
// the scope that made it.
// None can be copied, so nothing is ever released twice; each can be moved,
// which hands the release over and leaves the source empty.
//
// Declare them in acquisition order: destruction then runs in the mirror
// order, which is the order GDI requires (a selection is undone before its
// DC or the selected object is deleted, a memory DC is deleted before the
// window DC it was made compatible with is released).
//
// Icons loaded with LR_SHARED belong to the system, and DestroyIcon must not
// be called on them, so they need no owner here.
#pragma once

#include <windows.h>
// shellapi.h uses the types windows.h declares, so it comes second.
#include <shellapi.h>

#include <utility>

namespace marlovex::win32 {

// What a release needs (one handle, or a few values together), released by
// Traits::Close. Traits::Handle is that value's type and Traits::Invalid()
// its empty value: nullptr for most kinds, INVALID_HANDLE_VALUE for a file.
// Invalid() is noexcept, so an empty owner is made without throwing.
// The owner is empty exactly when it holds the empty value, and only a
// non-empty value is ever passed to Close.
template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Disown()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = other.Disown();
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::Invalid(); }

  // Gives up ownership without releasing, for a handle the system has
  // already destroyed (a window after WM_NCDESTROY).
  Handle Disown() { return std::exchange(handle_, Traits::Invalid()); }

  void Reset() {
    if (*this) Traits::Close(Disown());
  }

 private:
  Handle handle_ = Traits::Invalid();
};

// Traits whose empty value is the value-initialized Handle: a null handle,
// or a pair of them.
template <typename H>
struct EmptyByDefault {
  using Handle = H;
  static Handle Invalid() noexcept { return Handle{}; }
};

// ---- Single handles ----

// CreateFileW reports failure as INVALID_HANDLE_VALUE, not null; CloseHandle
// closes the file.
struct FileTraits {
  using Handle = HANDLE;
  static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(HANDLE file) { CloseHandle(file); }
};
using UniqueFile = UniqueHandle<FileTraits>;

// A process or other kernel object opened by OpenProcess and its kin, which
// report failure as null (CreateFileW's INVALID_HANDLE_VALUE is no handle
// of theirs); CloseHandle closes it.
struct KernelObjectTraits : EmptyByDefault<HANDLE> {
  static void Close(HANDLE object) { CloseHandle(object); }
};
using UniqueKernelObject = UniqueHandle<KernelObjectTraits>;

// CommandLineToArgvW's array is one LocalAlloc block, freed with LocalFree.
struct ArgvTraits : EmptyByDefault<LPWSTR*> {
  static void Close(LPWSTR* argv) { LocalFree(argv); }
};
using UniqueArgv = UniqueHandle<ArgvTraits>;

// A window from CreateWindowExW, destroyed with DestroyWindow unless it is
// gone already. An owner may outlive its window (the practice game's message
// loop ends only once the user has closed it), and DestroyWindow on a handle
// that names no window only fails, so IsWindow is asked first; the main
// window, which its owner destroys from MainWindow's destructor, is alive
// then and goes the same way. IsWindow cannot tell a handle reused by a newer
// window, so an owner that sees its window go (the main window, at
// WM_NCDESTROY) disowns it. DestroyWindow works only on the thread that
// created the window.
struct WindowTraits : EmptyByDefault<HWND> {
  static void Close(HWND window) {
    if (IsWindow(window)) DestroyWindow(window);
  }
};
using UniqueWindow = UniqueHandle<WindowTraits>;

// A memory device context from CreateCompatibleDC, deleted with DeleteDC,
// never released (ReleaseDC is for GetDC/GetWindowDC).
struct MemoryDcTraits : EmptyByDefault<HDC> {
  static void Close(HDC dc) { DeleteDC(dc); }
};
using UniqueMemoryDc = UniqueHandle<MemoryDcTraits>;

// A GDI object made by the program, deleted with DeleteObject. DeleteObject
// fails on an object still selected into a DC, so any Selection of it must
// end first.
template <typename GdiObject>
struct GdiObjectTraits : EmptyByDefault<GdiObject> {
  static void Close(GdiObject object) { DeleteObject(object); }
};
// A bitmap from CreateCompatibleBitmap or CreateDIBSection; the bits of a
// DIB section belong to it and go with it.
using UniqueBitmap = UniqueHandle<GdiObjectTraits<HBITMAP>>;
// A brush from CreateSolidBrush and the like (never a stock brush from
// GetStockObject, which must not be deleted).
using UniqueBrush = UniqueHandle<GdiObjectTraits<HBRUSH>>;
// A font from CreateFontW or CreateFontIndirectW. Delete it only once no
// window uses it any more: WM_SETFONT does not take ownership.
using UniqueFont = UniqueHandle<GdiObjectTraits<HFONT>>;

// A menu from CreatePopupMenu, destroyed with DestroyMenu. A menu given to
// a window is destroyed with the window, so only a menu that belongs to none
// (a shortcut menu shown with TrackPopupMenu) is held here.
struct MenuTraits : EmptyByDefault<HMENU> {
  static void Close(HMENU menu) { DestroyMenu(menu); }
};
using UniqueMenu = UniqueHandle<MenuTraits>;

// A hook from SetWinEventHook (the foreground window changing, say),
// removed with UnhookWinEvent. An out-of-context hook
// (WINEVENT_OUTOFCONTEXT) calls its procedure on the thread that set it,
// from that thread's message loop; remove it on that thread too.
struct WinEventHookTraits : EmptyByDefault<HWINEVENTHOOK> {
  static void Close(HWINEVENTHOOK hook) { UnhookWinEvent(hook); }
};
using UniqueWinEventHook = UniqueHandle<WinEventHookTraits>;

// ---- Kinds that need more than one value to release ----
// Each holds its values together (a pair, or what BeginPaint filled in) and
// acquires in its constructor or factory, holding them only when the
// acquisition succeeded: an empty owner stands for a failure.

// A window's device context from GetDC or GetWindowDC. "Each call to
// GetWindowDC must have a corresponding call to ReleaseDC" with the same
// window, and so must each call to GetDC; DeleteDC must not be used on it.
// Held as (window, DC).
struct WindowDcTraits : EmptyByDefault<std::pair<HWND, HDC>> {
  static void Close(const Handle& held) { ReleaseDC(held.first, held.second); }
};
class WindowDc : public UniqueHandle<WindowDcTraits> {
 public:
  using UniqueHandle::UniqueHandle;
  // GetWindowDC: the whole window, caption and frame included.
  static WindowDc OfWholeWindow(HWND window) {
    const HDC dc = GetWindowDC(window);
    return dc == nullptr ? WindowDc() : WindowDc(Handle(window, dc));
  }
  // GetDC: the client area; a null window gives the whole screen's DC.
  static WindowDc OfClientArea(HWND window) {
    const HDC dc = GetDC(window);
    return dc == nullptr ? WindowDc() : WindowDc(Handle(window, dc));
  }

  HDC Dc() const { return Get().second; }
};

// An object selected into a DC with SelectObject; ending the selection
// selects back the object it displaced, as the SelectObject documentation
// asks before the DC or the object is deleted. Held as (DC, displaced).
struct SelectionTraits : EmptyByDefault<std::pair<HDC, HGDIOBJ>> {
  static void Close(const Handle& held) { SelectObject(held.first, held.second); }
};
class Selection : public UniqueHandle<SelectionTraits> {
 public:
  Selection() = default;
  Selection(HDC dc, HGDIOBJ object) : UniqueHandle(Select(dc, object)) {}

 private:
  // SelectObject returns NULL (or HGDI_ERROR for a region) on failure; then
  // nothing was selected and there is nothing to undo.
  static Handle Select(HDC dc, HGDIOBJ object) {
    // HGDI_ERROR is LongToHandle(0xFFFFFFFFL), that is the handle value -1;
    // written out here because the macro's narrowing trips -Wsign-conversion.
    const HGDIOBJ gdi_error = reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(-1));
    const HGDIOBJ previous = SelectObject(dc, object);
    if (previous == nullptr || previous == gdi_error) return {};
    return {dc, previous};
  }
};

// BeginPaint and EndPaint around one WM_PAINT. EndPaint must follow every
// BeginPaint, even one that gave no DC; BeginPaint has already validated
// the update region.
struct Painting {
  HWND window = nullptr;
  PAINTSTRUCT paint{};
  // PAINTSTRUCT has no comparison; the window and the DC tell a painting
  // from none.
  bool operator==(const Painting& other) const {
    return window == other.window && paint.hdc == other.paint.hdc;
  }
};
struct PaintTraits : EmptyByDefault<Painting> {
  static void Close(const Painting& held) { EndPaint(held.window, &held.paint); }
};
class PaintScope : public UniqueHandle<PaintTraits> {
 public:
  PaintScope() = default;
  explicit PaintScope(HWND window) : UniqueHandle(Begin(window)) {}

  // Null when BeginPaint gave no display DC.
  HDC Dc() const { return Get().paint.hdc; }

 private:
  static Painting Begin(HWND window) {
    Painting held{window, {}};
    BeginPaint(window, &held.paint);
    return held;
  }
};

// A window class registered by RegisterClassExW, unregistered by atom. The
// class must outlive every window of it: UnregisterClassW fails while one
// exists. Held as (atom, module).
struct RegisteredClassTraits : EmptyByDefault<std::pair<ATOM, HINSTANCE>> {
  static void Close(const Handle& held) { UnregisterClassW(MAKEINTATOM(held.first), held.second); }
};
class RegisteredClass : public UniqueHandle<RegisteredClassTraits> {
 public:
  using UniqueHandle::UniqueHandle;
  // Empty when RegisterClassExW fails, as it does for a class that exists.
  static RegisteredClass Register(const WNDCLASSEXW& window_class) {
    const ATOM atom = RegisterClassExW(&window_class);
    return atom == 0 ? RegisteredClass() : RegisteredClass(Handle(atom, window_class.hInstance));
  }

  ATOM Atom() const { return Get().first; }
};

// A system-wide hotkey registered for a window by RegisterHotKey,
// unregistered with the same window and identifier. Held as (window, id).
struct RegisteredHotkeyTraits : EmptyByDefault<std::pair<HWND, int>> {
  static void Close(const Handle& held) { UnregisterHotKey(held.first, held.second); }
};
class RegisteredHotkey : public UniqueHandle<RegisteredHotkeyTraits> {
 public:
  using UniqueHandle::UniqueHandle;
  // `modifiers` are MOD_* flags. Empty when RegisterHotKey fails, as it
  // does when another window holds the key.
  static RegisteredHotkey Register(HWND window, int id, UINT modifiers, UINT virtual_key) {
    if (!RegisterHotKey(window, id, modifiers, virtual_key)) return {};
    return RegisteredHotkey(Handle(window, id));
  }

  int Id() const { return Get().second; }
};

// An icon in the notification area, added with NIM_ADD and removed with
// NIM_DELETE. The shell identifies it by (window, id), as it is held here,
// and keeps its own copy of the icon, but the icon handle must stay valid
// until the entry is gone.
struct TrayIconTraits : EmptyByDefault<std::pair<HWND, UINT>> {
  static void Close(const Handle& held) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = held.first;
    data.uID = held.second;
    Shell_NotifyIconW(NIM_DELETE, &data);
  }
};
class TrayIcon : public UniqueHandle<TrayIconTraits> {
 public:
  using UniqueHandle::UniqueHandle;
  // Adds the icon with `tip` as its tooltip (cut to the 127 characters
  // szTip holds); empty when the shell refuses it. With a callback message,
  // the shell sends it to `window` for the mouse on the icon: wParam the
  // id, lParam the mouse message (WM_LBUTTONUP, WM_RBUTTONUP, ...), as it
  // does for icons left at the classic version (no NIM_SETVERSION).
  static TrayIcon Add(HWND window, UINT id, HICON icon, const wchar_t* tip,
                      UINT callback_message = 0) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = id;
    data.uFlags = NIF_ICON | NIF_TIP | (callback_message != 0 ? NIF_MESSAGE : 0u);
    data.uCallbackMessage = callback_message;
    data.hIcon = icon;
    lstrcpynW(data.szTip, tip, ARRAYSIZE(data.szTip));
    if (!Shell_NotifyIconW(NIM_ADD, &data)) return {};
    return TrayIcon(Handle(window, id));
  }

  // Replaces the tooltip (NIM_MODIFY with NIF_TIP, cut to 127 characters);
  // does nothing when there is no icon.
  void SetTip(const wchar_t* tip) const {
    if (!*this) return;
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = Get().first;
    data.uID = Get().second;
    data.uFlags = NIF_TIP;
    lstrcpynW(data.szTip, tip, ARRAYSIZE(data.szTip));
    Shell_NotifyIconW(NIM_MODIFY, &data);
  }
};

}  // namespace marlovex::win32
