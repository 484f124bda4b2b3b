#include "ui/hint_overlay_win32.h"

#include <dwmapi.h>

#include "gamewin/dpi_context_win32.h"
#include "gamewin/window_handle_win32.h"
#include "gamewin/window_scale.h"
#include "win32/window_procedure_win32.h"

namespace marlovex::win32 {
namespace {

// Layered with a colour key: pixels of the key colour are not drawn and let
// the mouse through. Transparent with layered: the whole window is passed
// over by hit-testing, so a click on a frame reaches the game below.
// Tool window: no taskbar button, not in Alt+Tab. No-activate: showing it
// or clicking it never takes the foreground from the game. Topmost: above
// the game whichever of the two is active.
constexpr DWORD kExStyle =
    WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

HintOverlay::~HintOverlay() {
  // The window goes before its class.
  window_.Reset();
}

bool HintOverlay::Create(HINSTANCE instance) {
  hint_brush_ =
      UniqueBrush(CreateSolidBrush(RGB(kHintColour.red, kHintColour.green, kHintColour.blue)));
  see_through_brush_ = UniqueBrush(CreateSolidBrush(kSeeThrough));
  if (!hint_brush_ || !see_through_brush_) return false;

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = OwnedWindowProc<HintOverlay>;
  window_class.hInstance = instance;
  window_class.lpszClassName = kHintOverlayClass;
  class_ = RegisteredClass::Register(window_class);
  if (!class_) return false;
  if (CreateWindowExW(kExStyle, MAKEINTATOM(class_.Atom()), L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                      nullptr, instance, this) == nullptr) {
    return false;
  }
  return SetLayeredWindowAttributes(window_.Get(), kSeeThrough, 0, LWA_COLORKEY) != FALSE;
}

void HintOverlay::Show(WindowHandle game_window, const HintPicture& hint) {
  if (!window_) return;
  Hide();
  const HWND game = ToHwnd(game_window);
  RECT game_rect{};
  if (!IsWindow(game) || IsIconic(game) || !GetWindowRect(game, &game_rect)) return;
  // The hint is drawn in the game's own pixels; where the system scales the
  // game (a DPI-unaware game on a scaled display) it is laid on the screen
  // at the scale the game is shown.
  RECT own_rect = game_rect;
  {
    const WindowDpiScope in_its_terms(game);
    GetWindowRect(game, &own_rect);
  }
  const auto as_rect = [](const RECT& r) {
    return PixelRect{r.left, r.top, r.right - r.left, r.bottom - r.top};
  };
  const PixelRect place = ToScreen(hint.bounds, as_rect(own_rect), as_rect(game_rect));
  hint_ = hint;
  game_ = game;
  game_rect_ = game_rect;
  own_outer_ = as_rect(own_rect);
  seen_outer_ = as_rect(game_rect);
  place_ = place;
  shown_at_ = GetTickCount64();
  // Painted before it is shown, so it never appears blank.
  SetWindowPos(window_.Get(), HWND_TOPMOST, place.x, place.y, place.width, place.height,
               SWP_NOACTIVATE);
  InvalidateRect(window_.Get(), nullptr, FALSE);
  ShowWindow(window_.Get(), SW_SHOWNOACTIVATE);
  UpdateWindow(window_.Get());
  SetTimer(window_.Get(), kWatchTimerId, kWatchMs, nullptr);
}

void HintOverlay::Hide() {
  if (!window_) return;
  KillTimer(window_.Get(), kWatchTimerId);
  if (!IsWindowVisible(window_.Get())) return;
  ShowWindow(window_.Get(), SW_HIDE);
  // The hint must be off the screen before anyone takes a picture of the
  // game: a capture copies what the screen shows there. Hiding returns at
  // once; the game then repaints what the hint covered in its own thread.
  // A message sent to the game comes back only once the game has handled
  // what was queued before it, that repaint among them (under Wine the
  // exposure reaches it with its next wait, so it is asked twice); with a
  // compositor, DwmFlush waits for the frame without the hint.
  GdiFlush();
  // A game the system stretches has only the uncovered part stretched
  // again, a little differently at its edges (Wine's scaling does so): the
  // whole game is asked to paint, so that every cell shows as it did when
  // the board was read.
  const bool stretched =
      own_outer_.width != seen_outer_.width || own_outer_.height != seen_outer_.height;
  if (stretched && IsWindow(game_)) {
    RedrawWindow(game_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
  for (int round = 0; round < 2 && IsWindow(game_); ++round) {
    if (round > 0) Sleep(20);
    SendMessageTimeoutW(game_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 500, nullptr);
  }
  DwmFlush();
  game_ = nullptr;
}

void HintOverlay::Attach(HWND window) { window_ = UniqueWindow(window); }

// The system has destroyed the window; nothing is left to release for it.
void HintOverlay::Detach() { window_.Disown(); }

LRESULT HintOverlay::Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCHITTEST:
      // Clicks go to the window underneath, in this thread's windows too.
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      // WM_PAINT covers every pixel.
      return 1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_TIMER:
      if (wparam != kWatchTimerId) break;
      OnWatchTick();
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void HintOverlay::OnPaint() {
  const PaintScope paint(window_.Get());
  if (paint.Dc() == nullptr) return;
  RECT client{};
  GetClientRect(window_.Get(), &client);
  FillRect(paint.Dc(), &client, see_through_brush_.Get());
  // The strokes are in the game window's outer coordinates, laid on the
  // screen as the game is (stretched with it, when the system stretches
  // it); the window starts at the hint's bounds so laid.
  for (const PixelRect& r : hint_.strokes) {
    const PixelRect on_screen = ToScreen(r, own_outer_, seen_outer_);
    const RECT stroke{on_screen.x - place_.x, on_screen.y - place_.y,
                      on_screen.x - place_.x + on_screen.width,
                      on_screen.y - place_.y + on_screen.height};
    FillRect(paint.Dc(), &stroke, hint_brush_.Get());
  }
}

void HintOverlay::OnWatchTick() {
  RECT now{};
  const bool game_in_place = IsWindow(game_) && !IsIconic(game_) && GetWindowRect(game_, &now) &&
                             SameRect(now, game_rect_);
  if (!game_in_place || GetTickCount64() - shown_at_ >= show_ms_) Hide();
}

}  // namespace marlovex::win32
