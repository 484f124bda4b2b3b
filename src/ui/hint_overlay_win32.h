// F3's hint on the screen: a window of its own lying over the game, above
// every other window, that never takes the focus or a click. Only the
// hint's frames and lines are drawn; every other pixel of it is the colour
// key, which the system leaves see-through.
#pragma once

#include <windows.h>

#include "assistant/hint_view.h"
#include "win32/handles_win32.h"

namespace marlovex::win32 {

// The overlay's window class, which the window tool finds it by.
inline constexpr wchar_t kHintOverlayClass[] = L"MarlovexHintOverlay";

class HintOverlay final : public HintView {
 public:
  // How long a hint stays, and how often the game window is looked at
  // meanwhile: the hint goes when the game moves, is resized or minimised,
  // or closes, so it never lies over anything but the tiles it marks.
  static constexpr UINT kShowMs = 2000;
  static constexpr UINT kWatchMs = 100;
  static constexpr UINT_PTR kWatchTimerId = 1;
  // The colour key; the hint's own colour is far from it.
  static constexpr COLORREF kSeeThrough = RGB(0xFF, 0x00, 0xFF);

  // `show_ms` other than kShowMs is for tests that watch the other reasons
  // to go.
  explicit HintOverlay(UINT show_ms = kShowMs) : show_ms_(show_ms) {}
  ~HintOverlay() override;
  HintOverlay(const HintOverlay&) = delete;
  HintOverlay& operator=(const HintOverlay&) = delete;

  // Registers the window class and makes the window, hidden. False when it
  // could not be made; Show and Hide then do nothing.
  bool Create(HINSTANCE instance);

  void Show(WindowHandle game_window, const HintPicture& hint) override;
  void Hide() override;

  HWND Handle() const { return window_.Get(); }

 private:
  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
  void Attach(HWND window);
  LRESULT Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Detach();
  void OnPaint();
  void OnWatchTick();

  RegisteredClass class_;
  UniqueWindow window_;
  UniqueBrush hint_brush_;
  UniqueBrush see_through_brush_;
  HintPicture hint_;
  HWND game_ = nullptr;
  RECT game_rect_{};  // where the game was when the hint was placed
  // The game's outer rectangle in its own pixels and on the screen, and the
  // overlay's place: a stretched game's hint is drawn stretched alike.
  PixelRect own_outer_{};
  PixelRect seen_outer_{};
  PixelRect place_{};
  ULONGLONG shown_at_ = 0;
  UINT show_ms_;
};

}  // namespace marlovex::win32
