// wintool: what the end-to-end tests need to see and do from inside the
// Windows session that bash and xdotool cannot: find windows by their
// Chinese titles (X tools do not match them), read a message box's text,
// close a window politely, and take the same snapshot the assistant takes.
//
//   wintool find game|message       prints the window handle; exit 1 if none
//   wintool text message            prints the message box's text as UTF-8
//   wintool close game|message      posts WM_CLOSE to it
//   wintool capture game OUT.bmp    writes the game window's snapshot
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "gamewin/snapshot_win32.h"
#include "gamewin/window_handle_win32.h"
#include "gamewin/window_locator.h"
#include "gamewin/window_locator_win32.h"
#include "ui/hotkeys.h"

namespace {

constexpr int kFound = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

std::string ToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
  return out;
}

// The game is found exactly as the assistant finds it; the message box by
// its exact caption.
HWND FindTarget(std::wstring_view what) {
  std::u16string_view fragment;
  if (what == L"game") {
    fragment = marlovex::kGameTitleFragment;
  } else if (what == L"message") {
    for (const marlovex::WindowEntry& entry : marlovex::win32::VisibleTopLevelWindows()) {
      if (entry.title == marlovex::kHotkeyFailureCaption) {
        return marlovex::win32::ToHwnd(entry.handle);
      }
    }
    return nullptr;
  } else {
    return nullptr;
  }
  marlovex::win32::Win32WindowLocator locator;
  const marlovex::WindowHandle found = locator.FindWindowByFilters(fragment);
  return found == marlovex::kNoWindow ? nullptr : marlovex::win32::ToHwnd(found);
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

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: wintool find|text|close game|message; wintool capture game OUT.bmp\n",
                stderr);
    return kUsage;
  }
  const std::wstring_view verb = argv[1];
  const HWND target = FindTarget(argv[2]);
  if (target == nullptr) return kNotFound;

  if (verb == L"find") {
    std::printf("%d\n", marlovex::win32::FromHwnd(target));
    return kFound;
  }
  if (verb == L"text") {
    std::wstring text;
    ::EnumChildWindows(target, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    std::printf("%s\n", ToUtf8(text).c_str());
    return kFound;
  }
  if (verb == L"close") {
    return ::PostMessageW(target, WM_CLOSE, 0, 0) ? kFound : kNotFound;
  }
  if (verb == L"capture" && argc == 4) {
    marlovex::win32::Win32SnapshotSource source;
    const std::string bmp = source.WindowSnapshot(marlovex::win32::FromHwnd(target));
    return !bmp.empty() && WriteFile(argv[3], bmp) ? kFound : kNotFound;
  }
  std::fputs("wintool: unknown command\n", stderr);
  return kUsage;
}
