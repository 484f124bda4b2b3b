// wintool: what the end-to-end tests need to see and do from inside the
// Windows session that bash and xdotool cannot: find windows by their
// Chinese titles (X tools do not match them), read a message box's text,
// close, minimise, restore or resize a window of another process, take the
// same snapshot the assistant takes, put a window of its own on the screen
// that tells whether anything clicked it, read a process's resource use,
// hand the assistant many hotkey presses at once, click its checkbox, move
// its slider, read its labels, hold a key as another program would, read a
// program's version information, and have the practice game deal a new
// round or reshuffle its tiles.
//
//   wintool find game|message|cover|assistant|hint
//                                   prints the window handle; exit 1 if none
//   wintool window game|hint        prints "visible 0|1 exstyle 0xHEX rect L T R B",
//                                   the outer rectangle in screen pixels (stretched,
//                                   for a window the system stretches)
//   wintool text message            prints the message box's text as UTF-8
//   wintool close game|message|cover   posts WM_CLOSE to it
//   wintool capture game OUT.bmp    writes the game window's snapshot, as the
//                                   (DPI-aware) assistant takes it
//   wintool capture-ways game DIR   writes the picture each way of capturing gives
//                                   (game-context, print-window, window-dc, screen
//                                   .bmp) and prints "WAY W H" for each
//   wintool minimize|restore game   and waits until the window is so
//   wintool resize game W H         gives it an outer size of W x H, its corner kept
//   wintool origin game             prints "X Y", its outer top-left corner on the screen
//   wintool new-round game SEED [full|sparse|stuck|tricky]
//                                   deals the board of that seed (and layout; the one in
//                                   force unless named) and prints "tiles N" once the game
//                                   has logged and painted it
//   wintool reshuffle game SEED     permutes its tiles among their cells with that seed,
//                                   and prints "tiles N" once it is logged and painted;
//                                   both exit 1 when the game refuses or does not answer
//   wintool freeze game MS          has it ignore every press for MS milliseconds (0: its
//                                   --freeze-ms), and prints "ms N" once it is logged
//   wintool hide-faces game MS      has it draw every tile face down for MS milliseconds
//                                   (0: its --hide-ms), and prints "ms N" once painted
//   wintool cover X Y W H LOG [TITLE] [--focusable]
//                                   shows a plain window there until it is closed,
//                                   appending a line to LOG for each mouse message
//                                   it receives ("mouse 0x0201 wparam 1 lparam ...")
//                                   and each key pressed in it ("key 113", the
//                                   virtual key); titled "连连看角色 ..." it is a
//                                   look-alike of the game; --focusable lets it be
//                                   the window in front, holding the keyboard
//   wintool status assistant        prints the assistant's status line as UTF-8
//   wintool clear-status assistant  blanks it (every key the assistant handles rewrites it)
//   wintool resources assistant     prints "gdi N user N private N handles N" for the
//                                   process of that window (private bytes, handles)
//   wintool hotkey assistant f1|f2|home N
//                                   presses and releases that key N times as the
//                                   keyboard would, then prints "posted N"
//   wintool click assistant planning
//                                   clicks the planning checkbox, then prints
//                                   "checked" or "unchecked"
//   wintool checked assistant planning
//                                   prints "checked" or "unchecked"
//   wintool slider assistant POS    moves the speed slider to POS as a drag of its
//                                   thumb would, then prints the speed label
//   wintool label assistant ID      prints the text of its control ID as UTF-8
//   wintool centre assistant ID     prints "X Y", the centre of its control ID on the screen
//   wintool hold-key F1|...|F12|Home SECONDS
//                                   registers that key as a hotkey of its own, prints
//                                   "held KEY" and keeps it until the time is up or
//                                   it is ended; exit 1 if another program holds it
//   wintool caption                 prints the assistant's caption as UTF-8
//   wintool foreground              prints the title of the window in front as UTF-8;
//                                   exit 1 if none is
//   wintool version-info EXE        prints the file's version strings, a line each:
//                                   "FileVersion 23.1", "ProductVersion 23.1",
//                                   "OriginalFilename marlovex.exe"; exit 1 if it has none
#include <windows.h>
// commctrl.h and psapi.h need the types windows.h declares.
#include <commctrl.h>
#include <psapi.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "assistant/hotkeys.h"
#include "game_messages_win32.h"
#include "gamewin/snapshot_win32.h"
#include "gamewin/window_handle_win32.h"
#include "gamewin/window_locator.h"
#include "gamewin/window_locator_win32.h"
#include "image/image.h"
#include "layout.h"
#include "ui/hint_overlay_win32.h"
#include "ui/main_window_win32.h"
#include "win32/handles_win32.h"
#include "win32/wide_text_win32.h"

namespace {

constexpr int kFound = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

constexpr char kUsageText[] =
    "usage: wintool find|text|close|minimize|restore game|message|cover|assistant\n"
    "       wintool capture game OUT.bmp\n"
    "       wintool capture-ways game DIR\n"
    "       wintool resize game W H\n"
    "       wintool origin game\n"
    "       wintool new-round game SEED [full|sparse|stuck|tricky]\n"
    "       wintool reshuffle game SEED\n"
    "       wintool freeze|hide-faces game MS\n"
    "       wintool cover X Y W H LOG [TITLE] [--focusable]\n"
    "       wintool status|clear-status|save-report assistant\n"
    "       wintool resources assistant\n"
    "       wintool hotkey assistant f1|f2|home N\n"
    "       wintool click|checked assistant planning\n"
    "       wintool slider assistant POS\n"
    "       wintool label|centre assistant ID\n"
    "       wintool hold-key F1|...|F12|Home SECONDS\n"
    "       wintool caption|foreground\n"
    "       wintool version-info EXE\n";

constexpr std::u16string_view kCoverTitle = u"marlovex cover";
constexpr wchar_t kCoverClass[] = L"MarlovexE2eCover";
constexpr COLORREF kCoverColour = RGB(0xC8, 0x3C, 0xA0);

// How long a window of another process may take to show a change asked of it.
constexpr ULONGLONG kSettleMilliseconds = 5000;

HWND WindowTitled(std::u16string_view title) {
  for (const marlovex::WindowEntry& entry : marlovex::win32::VisibleTopLevelWindows()) {
    if (entry.title == title) return marlovex::win32::ToHwnd(entry.handle);
  }
  return nullptr;
}

bool IsCover(HWND window) {
  wchar_t class_name[64] = {};
  ::GetClassNameW(window, class_name, 64);
  return std::wstring_view(class_name) == kCoverClass;
}

// The game is the topmost window carrying its title, as the assistant's
// locator lists them, that is not a cover titled like it; the others are
// found by their exact captions, the cover by its class, whatever its title.
HWND FindTarget(std::wstring_view what) {
  if (what == L"message") return WindowTitled(marlovex::kHotkeyFailureCaption);
  if (what == L"cover") return ::FindWindowW(kCoverClass, nullptr);
  if (what == L"assistant") return WindowTitled(marlovex::win32::kAssistantCaption);
  if (what == L"hint") return ::FindWindowW(marlovex::win32::kHintOverlayClass, nullptr);
  if (what != L"game") return nullptr;
  marlovex::win32::Win32WindowLocator locator;
  for (const marlovex::WindowEntry& entry :
       locator.FindWindowsByFilters(marlovex::kGameTitleFragment)) {
    const HWND window = marlovex::win32::ToHwnd(entry.handle);
    if (!IsCover(window)) return window;
  }
  return nullptr;
}

// The text of a message box sits in its static child control.
BOOL CALLBACK CollectStaticText(HWND child, LPARAM out) {
  wchar_t class_name[32] = {};
  ::GetClassNameW(child, class_name, 32);
  if (std::wstring_view(class_name) != L"Static") return TRUE;
  wchar_t text[512] = {};
  ::GetWindowTextW(child, text, 512);
  if (text[0] != L'\0') *reinterpret_cast<std::wstring*>(out) += text;
  return TRUE;
}

bool WriteFile(const wchar_t* path, const std::string& bytes) {
  FILE* file = _wfopen(path, L"wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

std::optional<int> ParseInt(const wchar_t* text) {
  wchar_t* end = nullptr;
  const long value = std::wcstol(text, &end, 10);
  if (end == text || *end != L'\0' || value < -30000 || value > 30000) return std::nullopt;
  return static_cast<int>(value);
}

// A seed as the game's --seed takes it: digits only, 0 ... 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(const wchar_t* text) {
  if (*text < L'0' || *text > L'9') return std::nullopt;  // wcstoull would take "-1" or " 1"
  wchar_t* end = nullptr;
  errno = 0;
  const unsigned long long value = std::wcstoull(text, &end, 10);
  if (*end != L'\0' || errno == ERANGE) return std::nullopt;
  return static_cast<std::uint64_t>(value);
}

// Sends one of the game's board-changing messages and waits for its reply,
// which comes once the new board is logged and painted.
int ChangeBoard(HWND target, UINT message, std::uint64_t seed, LPARAM lparam) {
  DWORD_PTR tiles = 0;
  // The game draws boards until one clears; a slow machine under load may
  // take seconds over it.
  constexpr UINT kReplyMilliseconds = 30000;
  if (::SendMessageTimeoutW(target, message, static_cast<WPARAM>(seed), lparam,
                            SMTO_BLOCK | SMTO_ABORTIFHUNG, kReplyMilliseconds, &tiles) == 0 ||
      static_cast<LRESULT>(tiles) == marlovex::practice::kRefused) {
    return kNotFound;
  }
  std::printf("tiles %lld\n", static_cast<long long>(tiles));
  return kFound;
}

int StartSpell(HWND target, UINT message, int ms) {
  DWORD_PTR applied = 0;
  constexpr UINT kReplyMilliseconds = 10000;
  if (::SendMessageTimeoutW(target, message, static_cast<WPARAM>(ms), 0,
                            SMTO_BLOCK | SMTO_ABORTIFHUNG, kReplyMilliseconds, &applied) == 0 ||
      static_cast<LRESULT>(applied) == marlovex::practice::kRefused) {
    return kNotFound;
  }
  std::printf("ms %lld\n", static_cast<long long>(applied));
  return kFound;
}

// ShowWindow and SetWindowPos on another process's window are carried out
// by that process's thread, which may be busy for a moment.
template <typename Done>
bool SettlesWithin(Done done) {
  const ULONGLONG deadline = ::GetTickCount64() + kSettleMilliseconds;
  while (!done()) {
    if (::GetTickCount64() >= deadline) return false;
    ::Sleep(20);
  }
  return true;
}

int Resize(HWND target, int width, int height) {
  if (!::SetWindowPos(target, nullptr, 0, 0, width, height,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)) {
    return kNotFound;
  }
  const auto has_size = [&] {
    RECT outer{};
    return ::GetWindowRect(target, &outer) && outer.right - outer.left == width &&
           outer.bottom - outer.top == height;
  };
  return SettlesWithin(has_size) ? kFound : kNotFound;
}

// Under Wine GetGuiResources and GetProcessHandleCount give 0; what a
// leaked GDI object holds shows there in the private bytes instead.
int PrintResources(HWND target) {
  DWORD process_id = 0;
  ::GetWindowThreadProcessId(target, &process_id);
  const marlovex::win32::UniqueKernelObject process(
      ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id));
  if (!process) return kNotFound;
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (!::GetProcessMemoryInfo(process.Get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                              sizeof memory)) {
    return kNotFound;
  }
  // Windows gives the commit charge in both fields; Wine fills only
  // PagefileUsage, with the process's anonymous resident and swapped memory.
  const SIZE_T private_bytes =
      memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
  DWORD handles = 0;
  ::GetProcessHandleCount(process.Get(), &handles);
  std::printf("gdi %lu user %lu private %llu handles %lu\n",
              ::GetGuiResources(process.Get(), GR_GDIOBJECTS),
              ::GetGuiResources(process.Get(), GR_USEROBJECTS),
              static_cast<unsigned long long>(private_bytes), handles);
  return kFound;
}

std::optional<UINT> HotkeyNamed(std::wstring_view name) {
  if (name == L"f1") return VK_F1;
  if (name == L"f2") return VK_F2;
  if (name == L"home") return VK_HOME;
  return std::nullopt;
}

// The assistant numbers its hotkeys afresh each time it takes them back, so
// no identifier can be posted to it from outside. A key pressed through
// SendInput goes where the keyboard's does: the system turns it into the
// WM_HOTKEY of whoever holds the key, whatever window has the focus. Each
// press is taken in or the command fails: none goes missing unnoticed.
bool PressKeys(UINT virtual_key, int count) {
  INPUT strokes[2] = {};
  for (INPUT& stroke : strokes) {
    stroke.type = INPUT_KEYBOARD;
    stroke.ki.wVk = static_cast<WORD>(virtual_key);
    stroke.ki.dwFlags = virtual_key == VK_HOME ? KEYEVENTF_EXTENDEDKEY : 0;
  }
  strokes[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  for (int i = 0; i < count; ++i) {
    if (::SendInput(2, strokes, sizeof(INPUT)) != 2) return false;
  }
  return true;
}

// The keys hold-key takes: F1 ... F12 and Home, named as the assistant's
// settings name them.
std::optional<UINT> KeyNamed(std::wstring_view name) {
  if (name == L"Home") return VK_HOME;
  if (name.size() < 2 || name.front() != L'F') return std::nullopt;
  const std::optional<int> number = ParseInt(std::wstring(name.substr(1)).c_str());
  if (!number || *number < 1 || *number > 12) return std::nullopt;
  return static_cast<UINT>(VK_F1 + *number - 1);
}

// Another program holding one of the assistant's keys: the system gives a
// key to one window only, so the assistant's RegisterHotKey for it fails.
int HoldKey(const wchar_t* name, int seconds) {
  const std::optional<UINT> key = KeyNamed(name);
  if (!key) return kUsage;
  const marlovex::win32::UniqueWindow window(
      ::CreateWindowExW(0, L"STATIC", L"marlovex key holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                        ::GetModuleHandleW(nullptr), nullptr));
  if (!window || !::RegisterHotKey(window.Get(), 1, 0, *key)) return kNotFound;
  std::printf("held %s\n", marlovex::win32::Utf8(name).c_str());
  std::fflush(stdout);
  ::SetTimer(window.Get(), 1, static_cast<UINT>(seconds) * 1000, nullptr);
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0 && msg.message != WM_TIMER) {
    ::DispatchMessageW(&msg);
  }
  ::UnregisterHotKey(window.Get(), 1);
  return kFound;
}

std::wstring ControlText(HWND parent, int id) {
  wchar_t text[256] = {};
  ::GetWindowTextW(::GetDlgItem(parent, id), text, 256);
  return text;
}

// Moves the slider as a drag of its thumb does: the position set, then the
// parent told of the thumb's release there and of the end of the drag,
// which is all a trackbar sends it.
int MoveSlider(HWND target, int position) {
  const HWND slider = ::GetDlgItem(target, marlovex::win32::kSpeedSliderId);
  if (slider == nullptr) return kNotFound;
  DWORD_PTR result = 0;
  const auto send = [&](UINT message, WPARAM wparam, LPARAM lparam) {
    return ::SendMessageTimeoutW(message == WM_HSCROLL ? target : slider, message, wparam, lparam,
                                 SMTO_BLOCK, static_cast<UINT>(kSettleMilliseconds), &result) != 0;
  };
  if (!send(TBM_SETPOS, TRUE, position) ||
      !send(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(slider)) ||
      !send(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(slider))) {
    return kNotFound;
  }
  std::printf(
      "%s\n",
      marlovex::win32::Utf8(ControlText(target, marlovex::win32::kSpeedValueLabelId)).c_str());
  return kFound;
}

bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_MOUSEHOVER ||
         message == WM_MOUSELEAVE || message == WM_NCMOUSEHOVER || message == WM_NCMOUSELEAVE;
}

// The cover's log is its window's user data. Each line is written straight
// to the system, so a test reads it complete at any moment.
LRESULT CALLBACK CoverProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  const auto* log = reinterpret_cast<const marlovex::win32::UniqueFile*>(
      ::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (log != nullptr && (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)) {
    char line[32];
    const int length =
        std::snprintf(line, sizeof line, "key %llu\n", static_cast<unsigned long long>(wparam));
    DWORD written = 0;
    ::WriteFile(log->Get(), line, static_cast<DWORD>(length), &written, nullptr);
  }
  if (log != nullptr && IsMouseMessage(message)) {
    char line[96];
    const int length =
        std::snprintf(line, sizeof line, "mouse 0x%04x wparam %llu lparam %lld\n", message,
                      static_cast<unsigned long long>(wparam), static_cast<long long>(lparam));
    DWORD written = 0;
    ::WriteFile(log->Get(), line, static_cast<DWORD>(length), &written, nullptr);
  }
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills every pixel
    case WM_PAINT: {
      const marlovex::win32::PaintScope paint(window);
      if (paint.Dc() != nullptr) {
        RECT client{};
        ::GetClientRect(window, &client);
        ::SetDCBrushColor(paint.Dc(), kCoverColour);
        ::FillRect(paint.Dc(), &client, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
      }
      return 0;
    }
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wparam, lparam);
  }
}

// A borderless, topmost window of one plain colour: it stands for any other
// program's window lying over the game or beside it. It never takes the
// focus unless focusable, when it stands for the window the player works
// in instead of the game.
int RunCover(int x, int y, int width, int height, const wchar_t* log_path,
             const std::wstring& title, bool focusable) {
  marlovex::win32::UniqueFile log(
      ::CreateFileW(log_path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!log) return kNotFound;

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = &CoverProc;
  window_class.hInstance = ::GetModuleHandleW(nullptr);
  window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kCoverClass;
  const marlovex::win32::RegisteredClass registered =
      marlovex::win32::RegisteredClass::Register(window_class);
  if (!registered) return kNotFound;

  const marlovex::win32::UniqueWindow window(::CreateWindowExW(
      focusable ? WS_EX_TOPMOST : WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
      MAKEINTATOM(registered.Atom()), title.c_str(), WS_POPUP, x, y, width, height, nullptr,
      nullptr, ::GetModuleHandleW(nullptr), &log));
  if (!window) return kNotFound;
  ::ShowWindow(window.Get(), focusable ? SW_SHOW : SW_SHOWNOACTIVATE);
  ::UpdateWindow(window.Get());

  MSG msg;
  BOOL got;
  while ((got = ::GetMessageW(&msg, nullptr, 0, 0)) != 0) {
    if (got == -1) return kNotFound;
    ::DispatchMessageW(&msg);
  }
  return kFound;
}

// The strings Explorer's Properties > Details shows, read the way it reads
// them: from the U.S. English, Unicode block of the version resource.
int PrintVersionInfo(const wchar_t* path) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(path, &ignored);
  if (size == 0) return kNotFound;
  std::wstring block(size / sizeof(wchar_t) + 1, L'\0');
  if (!::GetFileVersionInfoW(path, 0, size, block.data())) return kNotFound;
  for (const wchar_t* name : {L"FileVersion", L"ProductVersion", L"OriginalFilename"}) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(block.data(), key.c_str(), &value, &length) || length == 0) {
      return kNotFound;
    }
    std::printf("%s %s\n", marlovex::win32::Utf8(name).c_str(),
                marlovex::win32::Utf8(static_cast<const wchar_t*>(value)).c_str());
  }
  return kFound;
}

int Run(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring_view(argv[1]) == L"version-info") return PrintVersionInfo(argv[2]);
  if (argc == 2 && std::wstring_view(argv[1]) == L"caption") {
    std::printf(
        "%s\n",
        marlovex::win32::Utf8(marlovex::win32::Wide(marlovex::win32::kAssistantCaption)).c_str());
    return kFound;
  }
  if (argc == 2 && std::wstring_view(argv[1]) == L"foreground") {
    const HWND front = ::GetForegroundWindow();
    wchar_t title[256] = {};
    if (front != nullptr) ::GetWindowTextW(front, title, 256);
    std::printf("%s\n", marlovex::win32::Utf8(title).c_str());
    return front != nullptr ? kFound : kNotFound;
  }
  if (argc < 3) return kUsage;
  const std::wstring_view verb = argv[1];

  if (verb == L"hold-key" && argc == 4) {
    const std::optional<int> seconds = ParseInt(argv[3]);
    if (!seconds || *seconds <= 0) return kUsage;
    return HoldKey(argv[2], *seconds);
  }
  if (verb == L"cover") {
    if (argc < 7 || argc > 9) return kUsage;
    bool focusable = false;
    std::wstring title = marlovex::win32::Wide(kCoverTitle);
    for (int i = 7; i < argc; ++i) {
      if (std::wstring_view(argv[i]) == L"--focusable") {
        focusable = true;
      } else {
        title = argv[i];
      }
    }
    const std::optional<int> x = ParseInt(argv[2]);
    const std::optional<int> y = ParseInt(argv[3]);
    const std::optional<int> width = ParseInt(argv[4]);
    const std::optional<int> height = ParseInt(argv[5]);
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return kUsage;
    return RunCover(*x, *y, *width, *height, argv[6], title, focusable);
  }

  const HWND target = FindTarget(argv[2]);
  if (target == nullptr) return kNotFound;

  if (verb == L"find") {
    std::printf("%d\n", marlovex::HandleValue(marlovex::win32::FromHwnd(target)));
    return kFound;
  }
  if (verb == L"clear-status") {
    // Blanks the line, so the next text the assistant writes shows that it
    // handled what came after.
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(::GetDlgItem(target, marlovex::win32::kStatusLabelId), WM_SETTEXT,
                                 0, reinterpret_cast<LPARAM>(L""), SMTO_BLOCK,
                                 static_cast<UINT>(kSettleMilliseconds), &result) != 0
               ? kFound
               : kNotFound;
  }
  if (verb == L"window") {
    ::SetProcessDPIAware();  // where a stretched window lies on the screen
    RECT outer{};
    ::GetWindowRect(target, &outer);
    std::printf("visible %d exstyle 0x%lx rect %ld %ld %ld %ld\n",
                ::IsWindowVisible(target) ? 1 : 0,
                static_cast<unsigned long>(::GetWindowLongPtrW(target, GWL_EXSTYLE)), outer.left,
                outer.top, outer.right, outer.bottom);
    return kFound;
  }
  if (verb == L"status") {
    std::printf(
        "%s\n",
        marlovex::win32::Utf8(ControlText(target, marlovex::win32::kStatusLabelId)).c_str());
    return kFound;
  }
  if (verb == L"label" && argc == 4) {
    const std::optional<int> id = ParseInt(argv[3]);
    if (!id) return kUsage;
    if (::GetDlgItem(target, *id) == nullptr) return kNotFound;
    std::printf("%s\n", marlovex::win32::Utf8(ControlText(target, *id)).c_str());
    return kFound;
  }
  if (verb == L"centre" && argc == 4) {
    const std::optional<int> id = ParseInt(argv[3]);
    if (!id) return kUsage;
    RECT control{};
    if (!::GetWindowRect(::GetDlgItem(target, *id), &control)) return kNotFound;
    std::printf("%ld %ld\n", (control.left + control.right) / 2,
                (control.top + control.bottom) / 2);
    return kFound;
  }
  if (verb == L"slider" && argc == 4) {
    const std::optional<int> position = ParseInt(argv[3]);
    if (!position) return kUsage;
    return MoveSlider(target, *position);
  }
  if (verb == L"text") {
    std::wstring text;
    ::EnumChildWindows(target, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    std::printf("%s\n", marlovex::win32::Utf8(text).c_str());
    return kFound;
  }
  if (verb == L"close") {
    return ::PostMessageW(target, WM_CLOSE, 0, 0) ? kFound : kNotFound;
  }
  if (verb == L"capture-ways" && argc == 4) {
    ::SetProcessDPIAware();  // sees the screen as the assistant does
    using marlovex::CaptureWay;
    const std::pair<CaptureWay, const wchar_t*> ways[] = {
        {CaptureWay::kGameContext, L"game-context"},
        {CaptureWay::kPrintWindow, L"print-window"},
        {CaptureWay::kWindowDc, L"window-dc"},
        {CaptureWay::kScreen, L"screen"}};
    for (const auto& [way, name] : ways) {
      const std::string bmp =
          marlovex::FileOf(marlovex::win32::CaptureWindow(target, way, nullptr));
      marlovex::Image picture;
      static_cast<void>(picture.Load(bmp));
      std::printf("%s %d %d\n", marlovex::win32::Utf8(name).c_str(), picture.width(),
                  picture.height());
      if (!bmp.empty()) WriteFile((std::wstring(argv[3]) + L"\\" + name + L".bmp").c_str(), bmp);
    }
    return kFound;
  }
  if (verb == L"capture" && argc == 4) {
    ::SetProcessDPIAware();  // sees the screen as the assistant does
    marlovex::win32::Win32SnapshotSource source;
    const std::string bmp =
        marlovex::FileOf(source.WindowSnapshot(marlovex::win32::FromHwnd(target)));
    return !bmp.empty() && WriteFile(argv[3], bmp) ? kFound : kNotFound;
  }
  if (verb == L"minimize" || verb == L"restore") {
    const bool minimize = verb == L"minimize";
    ::ShowWindow(target, minimize ? SW_MINIMIZE : SW_RESTORE);
    return SettlesWithin([&] { return (::IsIconic(target) != 0) == minimize; }) ? kFound
                                                                                : kNotFound;
  }
  if (verb == L"resize" && argc == 5) {
    const std::optional<int> width = ParseInt(argv[3]);
    const std::optional<int> height = ParseInt(argv[4]);
    if (!width || !height || *width <= 0 || *height <= 0) return kUsage;
    return Resize(target, *width, *height);
  }
  if (verb == L"resources") return PrintResources(target);
  if (verb == L"origin") {
    RECT outer{};
    if (!::GetWindowRect(target, &outer)) return kNotFound;
    std::printf("%ld %ld\n", outer.left, outer.top);
    return kFound;
  }
  if (verb == L"new-round" && (argc == 4 || argc == 5)) {
    const std::optional<std::uint64_t> seed = ParseSeed(argv[3]);
    if (!seed) return kUsage;
    LPARAM layout = marlovex::practice::kLayoutInForce;
    if (argc == 5) {
      const std::optional<marlovex::practice::LayoutKind> kind =
          marlovex::practice::ParseLayoutKind(marlovex::win32::Utf8(argv[4]));
      if (!kind) return kUsage;
      layout = marlovex::practice::LayoutParam(*kind);
    }
    return ChangeBoard(target, marlovex::practice::kNewRoundMessage, *seed, layout);
  }
  if (verb == L"reshuffle" && argc == 4) {
    const std::optional<std::uint64_t> seed = ParseSeed(argv[3]);
    if (!seed) return kUsage;
    return ChangeBoard(target, marlovex::practice::kReshuffleMessage, *seed, 0);
  }
  if ((verb == L"freeze" || verb == L"hide-faces") && argc == 4) {
    const std::optional<int> ms = ParseInt(argv[3]);
    if (!ms || *ms < 0) return kUsage;
    return StartSpell(target,
                      verb == L"freeze" ? marlovex::practice::kFreezeMessage
                                        : marlovex::practice::kHideFacesMessage,
                      *ms);
  }
  if ((verb == L"click" || verb == L"checked") && argc == 4 &&
      std::wstring_view(argv[3]) == L"planning") {
    const HWND checkbox = ::GetDlgItem(target, marlovex::win32::kPlanningCheckboxId);
    if (checkbox == nullptr) return kNotFound;
    // BM_CLICK presses and releases the button as the mouse would, and the
    // button tells its parent as it does for a real click.
    if (verb == L"click") ::SendMessageW(checkbox, BM_CLICK, 0, 0);
    const bool checked = ::SendMessageW(checkbox, BM_GETCHECK, 0, 0) == BST_CHECKED;
    std::printf("%s\n", checked ? "checked" : "unchecked");
    return kFound;
  }
  if (verb == L"save-report") {
    // What 保存诊断信息… on the notification icon's menu sends the window.
    ::SendMessageW(target, WM_COMMAND, MAKEWPARAM(marlovex::win32::kTrayMenuSaveReportId, 0), 0);
    return kFound;
  }
  if (verb == L"hotkey" && argc == 5) {
    const std::optional<UINT> key = HotkeyNamed(argv[3]);
    const std::optional<int> count = ParseInt(argv[4]);
    if (!key || !count || *count <= 0) return kUsage;
    if (!PressKeys(*key, *count)) return kNotFound;
    std::printf("posted %d\n", *count);
    return kFound;
  }
  return kUsage;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int status = Run(argc, argv);
  if (status == kUsage) std::fputs(kUsageText, stderr);
  return status;
}
