#include "practice_window_win32.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "board_view.h"
#include "chaos.h"
#include "game_log.h"
#include "game_messages_win32.h"
#include "hint_ring.h"
#include "interruptions.h"
#include "reshuffle.h"
#include "stones.h"
#include "win32/handles_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::practice {
namespace {

constexpr wchar_t kClassName[] = L"MarlovexPracticeGame";
constexpr wchar_t kTitle[] = L"练习 - 连连看角色 - marlovex practice";

// Posted to itself after a mouse message; being queued behind the messages
// already waiting, it arrives once a burst of clicks has been handled.
constexpr UINT kStatusDueMessage = WM_APP + 1;

// When the status could not be replaced (a reader holding it open on
// Windows), it is tried again after this long even if no click comes.
constexpr UINT_PTR kStatusRetryTimer = 1;
constexpr UINT kStatusRetryMilliseconds = 50;

// While a removal's line or fade is being drawn the picture is redrawn this
// often: smooth enough for a 60 ms flash, and no timer at all when nothing
// is being drawn, so a game without effects paints only on a change.
constexpr UINT_PTR kEffectsTimer = 2;
constexpr UINT kEffectsTickMilliseconds = 15;

// A freeze and hidden faces end on a timer of their own, which logs the end
// (and, for the faces, shows them again); the game's own hint comes on a
// timer restarted by every press it acts on.
constexpr UINT_PTR kFreezeTimer = 3;
constexpr UINT_PTR kHideTimer = 4;
constexpr UINT_PTR kHintTimer = 5;

// What the game draws over its board ends on one timer, set for the soonest
// end; the busy game's next event, the popup's end, the selection drawn
// another way and a hint of the busy game's each have their own.
constexpr UINT_PTR kOverlayTimer = 6;
constexpr UINT_PTR kChaosTimer = 7;
constexpr UINT_PTR kPopupTimer = 8;
constexpr UINT_PTR kSelectionTimer = 9;
constexpr UINT_PTR kChaosHintTimer = 10;

// A notification's size, as a chat program or an updater shows one.
constexpr int kPopupWidth = 200;
constexpr int kPopupHeight = 110;
constexpr wchar_t kPopupText[] = L"新消息\n\n好友 小明 上线了";

constexpr std::string_view kFreezeName = "freeze";
constexpr std::string_view kHideName = "hide-faces";

// Effects are timed on the tick count: a change of the wall clock must not
// stretch or cut a line short.
std::int64_t EffectsNow() { return static_cast<std::int64_t>(::GetTickCount64()); }

constexpr COLORREF kHeaderInk = RGB(0xF0, 0xE8, 0xC8);

// Faces that hold the Chinese title, in order of preference: Windows has the
// first two; Wine on Linux offers whatever fontconfig has.
constexpr const wchar_t* kChineseFaces[] = {L"Microsoft YaHei", L"SimSun", L"Noto Sans CJK SC",
                                            L"WenQuanYi Micro Hei", L"Droid Sans Fallback"};

int CALLBACK NoteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one match is enough
}

std::wstring ChineseFace(HDC dc) {
  for (const wchar_t* face : kChineseFaces) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(query.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    ::EnumFontFamiliesExW(dc, &query, &NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    if (found) return face;
  }
  return L"";  // the system's default face
}

win32::UniqueFont MakeFont(int height, int weight, const std::wstring& face) {
  return win32::UniqueFont(::CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                         DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                         DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str()));
}

class PracticeWindow {
 public:
  PracticeWindow(const GameSetup& setup, GameLogFiles logs)
      : setup_(setup),
        seed_(setup.seed),
        layout_(setup.layout),
        board_(setup.kinds),
        art_(setup.art, setup.seed, setup.seed, HighestKind(setup.layout)),
        effects_(setup.effects),
        logs_(std::move(logs)) {}

  PracticeWindow(const PracticeWindow&) = delete;
  PracticeWindow& operator=(const PracticeWindow&) = delete;

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT Dispatch(UINT message, WPARAM wparam, LPARAM lparam);

  bool OnCreate();
  void OnPaint();
  void OnMouseMessage(UINT message, LPARAM lparam);
  void OnPress(int x, int y);
  LRESULT OnNewRound(WPARAM seed, LPARAM layout);
  LRESULT OnReshuffle(WPARAM seed);
  void MakeChange(const BoardChange& change);
  LRESULT OnSpellMessage(UINT message, WPARAM ms);
  void StartFreeze(int ms);
  void HideFaces(int ms);
  void OnSpellTimer(UINT_PTR id);
  void RestartHintClock();
  void OnHintDue();
  void ShowNewBoard();
  void OnStatusDue();
  void OnTimer(WPARAM id);
  void OnEffectsTick();
  void OnDestroy();

  Kinds DealFor(std::uint64_t seed, LayoutKind kind) const {
    return MakeLayoutWithStones(seed, kind, setup_.extras.stones);
  }
  void AddOverlay(const Overlay& overlay, int ms);
  void ArmOverlayTimer();
  void OnOverlayTimer();
  void LogOverlaysOver(const std::vector<int>& ids);
  void StartChaos();
  void OnChaosTimer();
  void RunChaosEvent(const ChaosEvent& event);
  void ShowPopup();
  void ClosePopup();
  void Redraw();

  void DropEffects();
  // Each kind's picture, logged only when a picture set changes them.
  std::string RoundPicturesLine() const {
    return setup_.art.picture_set != 0 ? PicturesLine(art_.pictures()) : std::string();
  }

  void ScheduleStatus();
  void WriteStatusNow();
  void RedrawBackBuffer();
  void DrawHeader();
  void DrawOverlayTexts();

  GameSetup setup_;
  // The board in force was dealt from these: the start's, then each new round's.
  std::uint64_t seed_;
  LayoutKind layout_;
  GameBoard board_;
  TileArt art_;
  RemovalEffects effects_;
  bool effects_timer_on_ = false;
  Spell frozen_;
  Spell hidden_;
  std::optional<HintPair> hint_;  // the ring the game draws by itself, while no press comes
  Overlays overlays_;
  std::optional<Chaos> chaos_;  // with --chaos, from the first press on
  std::optional<ChaosEvent> chaos_next_;
  std::optional<SelectionStyle> chaos_selection_;  // the selection drawn another way, for a while
  win32::UniqueWindow popup_;
  Frame frame_;
  GameLogFiles logs_;
  MouseCounts mouse_;
  int pairs_removed_ = 0;
  int rounds_ = 0;
  int shuffles_ = 0;
  bool status_dirty_ = false;
  bool status_posted_ = false;
  bool view_dirty_ = true;

  HWND window_ = nullptr;
  // Acquired in OnCreate in this order, released in OnDestroy in reverse.
  win32::UniqueMemoryDc back_dc_;
  win32::UniqueBitmap back_bitmap_;
  void* back_bits_ = nullptr;  // owned by back_bitmap_
  win32::Selection back_selection_;
  win32::UniqueFont title_font_;
  win32::UniqueFont text_font_;
  win32::UniqueFont popup_font_;
};

LRESULT CALLBACK PracticeWindow::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_NCCREATE is the first message that carries CREATESTRUCT::lpCreateParams;
  // a few messages (WM_GETMINMAXINFO) may come before it and go to the default.
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<PracticeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<PracticeWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return ::DefWindowProcW(window, message, wparam, lparam);
  }
  try {
    return self->Dispatch(message, wparam, lparam);
  } catch (...) {
    // Out of memory while formatting a log line: nothing may unwind through
    // the system's frames, so the message is dropped instead.
    return 0;
  }
}

LRESULT PracticeWindow::Dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate() ? 0 : -1;  // -1 makes CreateWindowExW fail
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the back buffer covers every pixel; erasing would only flicker
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      OnMouseMessage(message, lparam);
      return 0;
    case kStatusDueMessage:
      OnStatusDue();
      return 0;
    case kNewRoundMessage:
      return OnNewRound(wparam, lparam);
    case kReshuffleMessage:
      return OnReshuffle(wparam);
    case kFreezeMessage:
    case kHideFacesMessage:
      return OnSpellMessage(message, wparam);
    case WM_TIMER:
      if (wparam != kStatusRetryTimer && wparam != kEffectsTimer && wparam != kFreezeTimer &&
          wparam != kHideTimer && wparam != kHintTimer && wparam != kOverlayTimer &&
          wparam != kChaosTimer && wparam != kPopupTimer && wparam != kSelectionTimer &&
          wparam != kChaosHintTimer) {
        return ::DefWindowProcW(window_, message, wparam, lparam);
      }
      OnTimer(wparam);
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_ESCAPE) ::PostMessageW(window_, WM_CLOSE, 0, 0);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      return ::DefWindowProcW(window_, message, wparam, lparam);
  }
}

bool PracticeWindow::OnCreate() {
  {
    const win32::WindowDc screen = win32::WindowDc::OfClientArea(window_);
    if (!screen) return false;
    back_dc_ = win32::UniqueMemoryDc(::CreateCompatibleDC(screen.Dc()));
  }
  if (!back_dc_) return false;

  // A top-down (negative height) 32-bit DIB section: its rows are laid out
  // exactly like Frame's, so a frame is copied in with one memcpy.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kWindowWidth;
  info.bmiHeader.biHeight = -kWindowHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  back_bitmap_ = win32::UniqueBitmap(
      ::CreateDIBSection(back_dc_.Get(), &info, DIB_RGB_COLORS, &back_bits_, nullptr, 0));
  if (!back_bitmap_ || back_bits_ == nullptr) return false;
  back_selection_ = win32::Selection(back_dc_.Get(), back_bitmap_.Get());

  // The title is Chinese only and the status lines ASCII only, so each gets a
  // face that surely has its characters (a CJK fallback face may lack Latin).
  title_font_ = MakeFont(28, FW_BOLD, ChineseFace(back_dc_.Get()));
  text_font_ = MakeFont(16, FW_NORMAL, L"Tahoma");
  popup_font_ = MakeFont(15, FW_NORMAL, ChineseFace(back_dc_.Get()));
  if (!title_font_ || !text_font_ || !popup_font_) return false;
  if (setup_.extras.chaos) chaos_.emplace(*setup_.extras.chaos);

  const std::int64_t now = NowMillis();
  logs_.Append(StartLines(setup_.seed, setup_.layout, board_.kinds(), now) +
               StonesLine(board_.kinds()) + EffectsLine(setup_.selection, setup_.effects) +
               InterruptionsLine(setup_.interruptions) + ArtLine(setup_.art) + RoundPicturesLine() +
               (setup_.extras.AnyOn() ? ExtrasLine(setup_.extras) : std::string()));
  WriteStatusNow();
  RestartHintClock();
  return true;
}

void PracticeWindow::OnDestroy() {
  DropEffects();
  popup_.Reset();
  logs_.Append(ClosedLine(NowMillis(), board_.TilesLeft(), mouse_.Total()));
  WriteStatusNow();
  popup_font_.Reset();
  text_font_.Reset();
  title_font_.Reset();
  back_selection_.Reset();
  back_bits_ = nullptr;
  back_bitmap_.Reset();
  back_dc_.Reset();
  ::PostQuitMessage(0);
}

void PracticeWindow::OnPaint() {
  const win32::PaintScope paint(window_);
  if (paint.Dc() == nullptr || !back_dc_) return;
  // The picture is redrawn only here, not on every click: WM_PAINT comes when
  // the queue is empty, so a burst of posted clicks costs one redraw.
  if (view_dirty_) {
    RedrawBackBuffer();
    view_dirty_ = false;
  }
  ::BitBlt(paint.Dc(), 0, 0, kWindowWidth, kWindowHeight, back_dc_.Get(), 0, 0, SRCCOPY);
}

void PracticeWindow::RedrawBackBuffer() {
  const std::int64_t now = EffectsNow();
  BoardLook look;
  look.selection = chaos_selection_.value_or(setup_.selection);
  look.hint = hint_;
  look.faces_hidden = hidden_.ActiveAt(now);
  look.overlays = &overlays_;
  RenderBoard(board_, art_, frame_, look, effects_, now);
  // GDI may still be drawing into the section from last time; finish that
  // before writing its bits directly (CreateDIBSection remarks).
  ::GdiFlush();
  std::memcpy(back_bits_, frame_.data(),
              static_cast<std::size_t>(kWindowWidth) * kWindowHeight * sizeof(std::uint32_t));
  DrawHeader();
  DrawOverlayTexts();
}

// The frame holds the overlays' own pixels; their letters come from the
// system's fonts, centred in each one's rectangle, clipped to it.
void PracticeWindow::DrawOverlayTexts() {
  HDC dc = back_dc_.Get();
  ::SetBkMode(dc, TRANSPARENT);
  const win32::Selection font(dc, title_font_.Get());
  for (const LiveOverlay& o : overlays_.live()) {
    if (o.overlay.text.empty()) continue;
    const Rgb ink = o.overlay.shape == OverlayShape::kPanel ? kPanelRim : o.overlay.colour;
    ::SetTextColor(dc, RGB(ink.r, ink.g, ink.b));
    const PixelRect& p = o.overlay.rect;
    RECT r{p.x, p.y, p.x + p.width, p.y + p.height};
    const std::wstring text = win32::WideFromUtf8(o.overlay.text);
    ::DrawTextW(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

void PracticeWindow::DrawHeader() {
  HDC dc = back_dc_.Get();
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, kHeaderInk);
  {
    const win32::Selection font(dc, title_font_.Get());
    RECT r{kBoardLeft, 24, kWindowWidth - kBoardLeft, 70};
    ::DrawTextW(dc, L"连连看角色  练习", -1, &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }
  const win32::Selection font(dc, text_font_.Get());
  const std::wstring layout(NameOf(layout_).begin(), NameOf(layout_).end());
  const std::wstring lines = L"tiles left " + std::to_wstring(board_.TilesLeft()) +
                             L"    pairs removed " + std::to_wstring(pairs_removed_) + L"\nseed " +
                             std::to_wstring(seed_) + L"    layout " + layout + L"    Esc closes";
  RECT r{kBoardLeft, 84, kWindowWidth - kBoardLeft, kHeaderHeight};
  ::DrawTextW(dc, lines.c_str(), -1, &r, DT_LEFT | DT_TOP | DT_NOPREFIX);
}

void PracticeWindow::OnMouseMessage(UINT message, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE:
      ++mouse_.moves;
      break;
    case WM_LBUTTONDOWN:
      ++mouse_.downs;
      break;
    default:
      ++mouse_.ups;
      break;
  }
  if (message == WM_LBUTTONDOWN) {
    // A slow game: the clicks posted behind this one stay queued meanwhile.
    if (setup_.press_delay_ms > 0) ::Sleep(static_cast<DWORD>(setup_.press_delay_ms));
    // Client coordinates are signed 16-bit halves of lParam (GET_X_LPARAM);
    // anything, off the window included, is fine for the hit test.
    const int x = static_cast<short>(LOWORD(lparam));
    const int y = static_cast<short>(HIWORD(lparam));
    if (frozen_.ActiveAt(EffectsNow())) {
      // Nothing changes, the hint's clock included: the game did not see it.
      const std::optional<Cell> cell = CellAt(x, y);
      logs_.Append(IgnoredPressLine(cell, cell ? board_.At(*cell) : kBlank, NowMillis()));
    } else {
      OnPress(x, y);
    }
    // Handled here, between two presses, the change meets whatever clicks
    // are still queued behind this one, as a round ending mid-burst would.
    if (const std::optional<BoardChange> change = ChangeAfterPress(setup_.at_press, mouse_.downs)) {
      MakeChange(*change);
    }
    const std::vector<std::int64_t>& popups = setup_.extras.popup_at_press;
    if (std::find(popups.begin(), popups.end(), mouse_.downs) != popups.end()) ShowPopup();
    if (chaos_ && !chaos_next_) StartChaos();
  }
  ScheduleStatus();
}

void PracticeWindow::OnPress(int x, int y) {
  const std::optional<Cell> cell = CellAt(x, y);
  const TileKind kind = cell ? board_.At(*cell) : kBlank;
  logs_.Append(PressLine(cell, kind, NowMillis()));
  RestartHintClock();
  if (!cell) return;
  const PressResult result = board_.Press(*cell);
  if (result.outcome == PressOutcome::kIgnored) return;
  if (result.outcome == PressOutcome::kRefused) {
    logs_.Append(RefusedLine(*cell, NowMillis()));
    return;
  }
  if (result.outcome == PressOutcome::kRemoved) {
    ++pairs_removed_;
    // The log line goes out at once; the status follows with the rest of
    // the burst (OnMouseMessage schedules it), so a fast run is not slowed
    // by a file replaced per pair.
    logs_.Append(
        RemovalLine(result.first, result.second, NowMillis(), board_.TilesLeft(), mouse_.Total()));
    // Drawing only: the board above has changed already, whatever is shown.
    effects_.Add(result.path, kind, EffectsNow());
    if (!effects_.empty() && !effects_timer_on_) {
      effects_timer_on_ =
          ::SetTimer(window_, kEffectsTimer, kEffectsTickMilliseconds, nullptr) != 0;
    }
    // Stones never go, so a round is over once only they are left.
    if (board_.TilesLeft() == 0) {
      logs_.Append(ClearedLine(NowMillis(), board_.StonesLeft()));
      if (setup_.extras.cleared_panel_ms != 0) {
        AddOverlay(ClearedPanel(), setup_.extras.cleared_panel_ms);
      }
    }
  }
  view_dirty_ = true;
  ::InvalidateRect(window_, nullptr, FALSE);
}

// Without a picture set the pictures stay those of the starting seed, as a
// real game keeps its tile set from round to round: only where the tiles
// lie changes. With one, each round shows its own subset, as a new level
// of a real game brings new pictures.
LRESULT PracticeWindow::OnNewRound(WPARAM seed, LPARAM layout) {
  LayoutKind kind = layout_;
  if (layout != kLayoutInForce) {
    const LayoutKind* asked = std::find_if(std::begin(kAllLayoutKinds), std::end(kAllLayoutKinds),
                                           [&](LayoutKind k) { return LayoutParam(k) == layout; });
    if (asked == std::end(kAllLayoutKinds)) return kRefused;  // any lParam must be safe
    kind = *asked;
  }
  seed_ = static_cast<std::uint64_t>(seed);
  layout_ = kind;
  art_ = TileArt(setup_.art, setup_.seed, seed_, HighestKind(kind));
  board_.Deal(DealFor(seed_, kind));
  DropEffects();
  ++rounds_;
  logs_.Append(RoundLines(seed_, kind, board_.kinds(), NowMillis()) + StonesLine(board_.kinds()) +
               RoundPicturesLine());
  LogOverlaysOver(overlays_.DropOnNewRound());
  ShowNewBoard();
  return board_.TilesLeft();
}

LRESULT PracticeWindow::OnReshuffle(WPARAM seed) {
  board_.Deal(Reshuffle(board_.kinds(), static_cast<std::uint64_t>(seed)).kinds);
  DropEffects();
  // The tiles are dealt again and the board drawn afresh, as at a new
  // round: what waited for the round's end goes, so no tile stays hidden
  // under a drawing for good once it has moved.
  LogOverlaysOver(overlays_.DropOnNewRound());
  ++shuffles_;
  logs_.Append(ShuffleLines(static_cast<std::uint64_t>(seed), board_.kinds(), NowMillis()));
  ShowNewBoard();
  return board_.TilesLeft();
}

// The same handlers as the window messages, so the log, the status and the
// selection go exactly as when another program asks for the change.
void PracticeWindow::MakeChange(const BoardChange& change) {
  const auto seed = static_cast<WPARAM>(change.seed.value_or(setup_.seed + 1));
  switch (change.kind) {
    case BoardChangeKind::kReshuffle:
      OnReshuffle(seed);
      break;
    case BoardChangeKind::kNewRound:
      OnNewRound(seed, change.layout ? LayoutParam(*change.layout) : kLayoutInForce);
      break;
    case BoardChangeKind::kFreeze:
      StartFreeze(setup_.interruptions.freeze_ms);
      break;
    case BoardChangeKind::kHideFaces:
      HideFaces(setup_.interruptions.hide_ms);
      break;
  }
}

// Any wParam is safe: 0 takes the command line's time, and a time beyond
// what the command line accepts is refused.
LRESULT PracticeWindow::OnSpellMessage(UINT message, WPARAM ms) {
  const bool freeze = message == kFreezeMessage;
  if (ms > static_cast<WPARAM>(kMaxSpellMs)) return kRefused;
  const int time = ms != 0  ? static_cast<int>(ms)
                   : freeze ? setup_.interruptions.freeze_ms
                            : setup_.interruptions.hide_ms;
  if (freeze) {
    StartFreeze(time);
  } else {
    HideFaces(time);
  }
  return time;
}

// Nothing shows a freeze: the game simply does not act on presses, as a
// game busy with an animation or waiting on its server does not.
void PracticeWindow::StartFreeze(int ms) {
  const std::int64_t now = EffectsNow();
  frozen_.Start(now, ms);
  logs_.Append(SpellStartLine(kFreezeName, ms, NowMillis()));
  ::SetTimer(window_, kFreezeTimer, static_cast<UINT>(frozen_.EndsAt() - now), nullptr);
}

// Painted before returning, as a new board is, so a sender sees the backs
// as soon as its message comes back.
void PracticeWindow::HideFaces(int ms) {
  const std::int64_t now = EffectsNow();
  hidden_.Start(now, ms);
  logs_.Append(SpellStartLine(kHideName, ms, NowMillis()));
  ::SetTimer(window_, kHideTimer, static_cast<UINT>(hidden_.EndsAt() - now), nullptr);
  view_dirty_ = true;
  ::InvalidateRect(window_, nullptr, FALSE);
  ::UpdateWindow(window_);
}

// A timer may come a little early, or the spell may have been made longer
// meanwhile: it is then set again for what is left.
void PracticeWindow::OnSpellTimer(UINT_PTR id) {
  const Spell& spell = id == kFreezeTimer ? frozen_ : hidden_;
  const std::int64_t now = EffectsNow();
  if (spell.ActiveAt(now)) {
    ::SetTimer(window_, id, static_cast<UINT>(spell.EndsAt() - now), nullptr);
    return;
  }
  ::KillTimer(window_, id);
  logs_.Append(SpellOverLine(id == kFreezeTimer ? kFreezeName : kHideName, NowMillis()));
  if (id == kHideTimer) {
    view_dirty_ = true;
    ::InvalidateRect(window_, nullptr, FALSE);
  }
}

// Every press the game acts on, and every new board, takes the ring down
// and starts the wait for the next one afresh.
void PracticeWindow::RestartHintClock() {
  if (hint_) {  // the game's own, or one of a busy game's
    hint_.reset();
    view_dirty_ = true;
    ::InvalidateRect(window_, nullptr, FALSE);
  }
  if (setup_.interruptions.hint_after_ms <= 0) return;
  ::SetTimer(window_, kHintTimer, static_cast<UINT>(setup_.interruptions.hint_after_ms), nullptr);
}

// The ring stays until the next press or board; with no pair left to link
// there is none, and none comes until a press or a new board.
void PracticeWindow::OnHintDue() {
  ::KillTimer(window_, kHintTimer);
  hint_ = PairToHint(board_);
  if (!hint_) return;
  logs_.Append(HintLine(*hint_, NowMillis()));
  view_dirty_ = true;
  ::InvalidateRect(window_, nullptr, FALSE);
}

// Painted before returning (UpdateWindow sends WM_PAINT at once), so the
// sender may look at the window as soon as its message comes back.
void PracticeWindow::ShowNewBoard() {
  RestartHintClock();
  view_dirty_ = true;
  ::InvalidateRect(window_, nullptr, FALSE);
  ::UpdateWindow(window_);
  WriteStatusNow();
}

void PracticeWindow::OnTimer(WPARAM id) {
  if (id == kEffectsTimer) {
    OnEffectsTick();
    return;
  }
  if (id == kFreezeTimer || id == kHideTimer) {
    OnSpellTimer(id);
    return;
  }
  if (id == kHintTimer) {
    OnHintDue();
    return;
  }
  if (id == kOverlayTimer) {
    OnOverlayTimer();
    return;
  }
  if (id == kChaosTimer) {
    OnChaosTimer();
    return;
  }
  if (id == kPopupTimer) {
    ClosePopup();
    return;
  }
  if (id == kSelectionTimer) {
    ::KillTimer(window_, kSelectionTimer);
    chaos_selection_.reset();
    logs_.Append(SpellOverLine("selection", NowMillis()));
    Redraw();
    return;
  }
  if (id == kChaosHintTimer) {
    ::KillTimer(window_, kChaosHintTimer);
    if (hint_) {
      hint_.reset();
      Redraw();
    }
    return;
  }
  ::KillTimer(window_, kStatusRetryTimer);
  if (status_dirty_) WriteStatusNow();
}

// Each tick redraws the live effects as they look now; the tick that finds
// none left redraws once more without them and stops the timer.
void PracticeWindow::OnEffectsTick() {
  effects_.DropEnded(EffectsNow());
  view_dirty_ = true;
  ::InvalidateRect(window_, nullptr, FALSE);
  if (effects_.empty()) {
    ::KillTimer(window_, kEffectsTimer);
    effects_timer_on_ = false;
  }
}

// The effects of the old board's removals are not drawn over a new one.
// A timer without a window (at WM_DESTROY) is killed with it regardless.
void PracticeWindow::DropEffects() {
  effects_.Clear();
  if (effects_timer_on_) ::KillTimer(window_, kEffectsTimer);
  effects_timer_on_ = false;
}

void PracticeWindow::Redraw() {
  view_dirty_ = true;
  ::InvalidateRect(window_, nullptr, FALSE);
}

void PracticeWindow::AddOverlay(const Overlay& overlay, int ms) {
  const int id = overlays_.Add(overlay, EffectsNow(), ms);
  logs_.Append(OverlayLine(id, overlay, ms, NowMillis()));
  ArmOverlayTimer();
  Redraw();
}

// One timer for every overlay: set again for the soonest end after each
// change, and killed when none is timed.
void PracticeWindow::ArmOverlayTimer() {
  const std::int64_t next = overlays_.NextEnd();
  if (next == std::numeric_limits<std::int64_t>::max()) {
    ::KillTimer(window_, kOverlayTimer);
    return;
  }
  const std::int64_t wait = std::max<std::int64_t>(1, next - EffectsNow());
  ::SetTimer(window_, kOverlayTimer, static_cast<UINT>(wait), nullptr);
}

void PracticeWindow::OnOverlayTimer() {
  LogOverlaysOver(overlays_.DropEnded(EffectsNow()));
  ArmOverlayTimer();
}

void PracticeWindow::LogOverlaysOver(const std::vector<int>& ids) {
  if (ids.empty()) return;
  const std::int64_t now = NowMillis();
  std::string lines;
  for (const int id : ids) lines += OverlayOverLine(id, now);
  logs_.Append(lines);
  Redraw();
}

// The busy game starts with the first press, so that whoever starts it
// sees its board whole first; from then on its events come on their own.
void PracticeWindow::StartChaos() {
  logs_.Append(ChaosStartLine(*setup_.extras.chaos, NowMillis()));
  chaos_next_ = chaos_->Next();
  ::SetTimer(window_, kChaosTimer, static_cast<UINT>(std::max(1, chaos_next_->after_ms)), nullptr);
}

// Events due at once (a wait of 0) are run together.
void PracticeWindow::OnChaosTimer() {
  ::KillTimer(window_, kChaosTimer);
  do {
    RunChaosEvent(*chaos_next_);
    chaos_next_ = chaos_->Next();
  } while (chaos_next_->after_ms == 0);
  ::SetTimer(window_, kChaosTimer, static_cast<UINT>(chaos_next_->after_ms), nullptr);
}

// Each interruption goes through the handler its own trigger uses, so it
// logs and draws exactly as it does alone; the chaos line before it says
// who asked.
void PracticeWindow::RunChaosEvent(const ChaosEvent& e) {
  if (e.kind == ChaosKind::kDraw) {
    AddOverlay(e.overlay, e.ms);
    return;
  }
  logs_.Append(ChaosLine(e, NowMillis()));
  switch (e.kind) {
    case ChaosKind::kFreeze:
      StartFreeze(e.ms);
      break;
    case ChaosKind::kHideFaces:
      HideFaces(e.ms);
      break;
    case ChaosKind::kReshuffle:
      OnReshuffle(static_cast<WPARAM>(e.seed));
      break;
    case ChaosKind::kHint:
      hint_ = PairToHint(board_);
      if (hint_) {
        logs_.Append(HintLine(*hint_, NowMillis()));
        ::SetTimer(window_, kChaosHintTimer, static_cast<UINT>(e.ms), nullptr);
        Redraw();
      }
      break;
    case ChaosKind::kSelection:
      chaos_selection_ = e.selection;
      ::SetTimer(window_, kSelectionTimer, static_cast<UINT>(e.ms), nullptr);
      Redraw();
      break;
    case ChaosKind::kDraw:
      break;
  }
}

// A notification of another program's, as a chat program or an updater
// shows one: a topmost tool window over a corner of the board that does not
// take the focus, and whose title is not the game's. It belongs to no window
// of the game's, so the system stacks it as it would another program's.
// SS_NOTIFY: a static control answers WM_NCHITTEST with HTTRANSPARENT
// otherwise, and a click on it would fall through to the game window of the
// same thread beneath, which another program's window never lets happen.
void PracticeWindow::ShowPopup() {
  const int right = kBoardLeft + kColumnPitch * (kColumns - 1) + kTileWidth;
  const int bottom = kBoardTop + kRowPitch * (kRows - 1) + kTileHeight;
  const Corner corner = setup_.extras.popup_corner;
  const bool left = corner == Corner::kTopLeft || corner == Corner::kBottomLeft;
  const bool top = corner == Corner::kTopLeft || corner == Corner::kTopRight;
  const PixelRect at{left ? kBoardLeft : right - kPopupWidth,
                     top ? kBoardTop : bottom - kPopupHeight, kPopupWidth, kPopupHeight};
  RECT outer{};
  ::GetWindowRect(window_, &outer);  // a borderless window: the client area starts here
  if (!popup_) {
    popup_ = win32::UniqueWindow(::CreateWindowExW(
        WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", kPopupText,
        WS_POPUP | WS_BORDER | SS_CENTER | SS_NOTIFY, outer.left + at.x, outer.top + at.y, at.width,
        at.height, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    if (!popup_) return;
    ::SendMessageW(popup_.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(popup_font_.Get()), FALSE);
  }
  ::SetWindowPos(popup_.Get(), HWND_TOPMOST, outer.left + at.x, outer.top + at.y, at.width,
                 at.height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::UpdateWindow(popup_.Get());
  logs_.Append(PopupLine(at, setup_.extras.popup_ms, NowMillis()));
  ::SetTimer(window_, kPopupTimer, static_cast<UINT>(setup_.extras.popup_ms), nullptr);
}

void PracticeWindow::ClosePopup() {
  ::KillTimer(window_, kPopupTimer);
  popup_.Reset();
  logs_.Append(SpellOverLine("popup", NowMillis()));
}

void PracticeWindow::ScheduleStatus() {
  status_dirty_ = true;
  if (!status_posted_) status_posted_ = ::PostMessageW(window_, kStatusDueMessage, 0, 0) != 0;
}

void PracticeWindow::OnStatusDue() {
  status_posted_ = false;
  if (status_dirty_) WriteStatusNow();
}

void PracticeWindow::WriteStatusNow() {
  GameStatus status;
  status.tiles = board_.TilesLeft();
  status.pairs_removed = pairs_removed_;
  status.mouse = mouse_;
  status.selected = board_.selection();
  status.rounds = rounds_;
  status.shuffles = shuffles_;
  status.stones = board_.StonesLeft();
  status.time_ms = NowMillis();
  status_dirty_ = !logs_.WriteStatus(StatusText(status));
  if (status_dirty_) ::SetTimer(window_, kStatusRetryTimer, kStatusRetryMilliseconds, nullptr);
}

}  // namespace

int RunPracticeWindow(HINSTANCE instance, const GameSetup& setup, GameLogFiles logs) {
  PracticeWindow state(setup, std::move(logs));

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &PracticeWindow::Proc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  const win32::RegisteredClass window_class = win32::RegisteredClass::Register(wc);
  if (!window_class) return 1;

  // WS_POPUP has no frame or caption, so the client area starts at the outer
  // corner: window and client coordinates coincide.
  win32::UniqueWindow window(::CreateWindowExW(WS_EX_APPWINDOW, MAKEINTATOM(window_class.Atom()),
                                               kTitle, WS_POPUP, setup.x, setup.y, kWindowWidth,
                                               kWindowHeight, nullptr, nullptr, instance, &state));
  if (!window) return 1;
  ::ShowWindow(window.Get(), SW_SHOW);
  ::UpdateWindow(window.Get());

  MSG msg;
  BOOL got;
  while ((got = ::GetMessageW(&msg, nullptr, 0, 0)) != 0) {
    if (got == -1) return 1;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace marlovex::practice
