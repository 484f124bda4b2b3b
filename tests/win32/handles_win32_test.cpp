// The owners of Windows handles: the generic owner's bookkeeping, checked
// with a fake kind that records its releases, and each kind's release
// against the real system, seen through what the system reports afterwards.
#include "win32/handles_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace marlovex::win32 {
namespace {

// Every owner is move-only, and moving or making an empty one cannot throw
// (a vector of them moves rather than copies when it grows).
template <typename... Owners>
constexpr bool AllMoveOnly() {
  // Each assertion folds over the whole pack, so a single type that breaks the rule stops the
  // build.
  static_assert((!std::is_copy_constructible_v<Owners> && ...), "an owner can be copied");
  static_assert((!std::is_copy_assignable_v<Owners> && ...), "an owner can be copy-assigned");
  static_assert((std::is_nothrow_move_constructible_v<Owners> && ...), "a move can throw");
  static_assert((std::is_nothrow_move_assignable_v<Owners> && ...), "a move can throw");
  static_assert((std::is_nothrow_default_constructible_v<Owners> && ...),
                "an empty owner cannot be made without throwing");
  return true;
}
// Calling the function in a constant expression instantiates it, and that is what runs the
// assertions inside. An owner type is checked only if it is in this list, so a new one has to be
// added here.
static_assert(
    AllMoveOnly<UniqueFile, UniqueKernelObject, UniqueArgv, UniqueWindow, UniqueMemoryDc,
                UniqueBitmap, UniqueBrush, UniqueFont, WindowDc, Selection, PaintScope,
                RegisteredClass, RegisteredHotkey, TrayIcon, UniqueMenu, UniqueWinEventHook>());

// A kind whose empty value is -1, like a file's, so 0 is a real handle.
std::vector<int> released;
// Gives UniqueHandle the three things it asks of a kind: the handle type, the empty value and the
// release. Close only appends to the list, so a test can check how often, in what order and with
// which value a release happened.
struct RecordingTraits {
  using Handle = int;
  static Handle Invalid() noexcept { return -1; }
  static void Close(int handle) { released.push_back(handle); }
};
using Recorded = UniqueHandle<RecordingTraits>;

class UniqueHandleTest : public ::testing::Test {
 protected:
  // The list is a global shared by the tests of this fixture; without the clearing, releases from
  // an earlier test would count in the next one.
  void SetUp() override { released.clear(); }
};

TEST_F(UniqueHandleTest, EmptyOwnersReleaseNothing) {
  {
    Recorded never_given;
    Recorded given_the_empty_value(-1);
    EXPECT_FALSE(never_given);
    EXPECT_FALSE(given_the_empty_value);
    // Resetting an empty owner must not hand -1 to Close. The inner block ends before the list is
    // checked, so the destructors of all three owners are covered too.
    never_given.Reset();
    Recorded moved_into(std::move(never_given));
    EXPECT_FALSE(moved_into);
  }
  EXPECT_TRUE(released.empty());
}

TEST_F(UniqueHandleTest, ZeroIsAHandleWhenTheEmptyValueIsNotZero) {
  {
    // An owner that compared its handle with zero instead of with Invalid() would look empty here
    // and never release it.
    Recorded zero(0);
    EXPECT_TRUE(zero);
    EXPECT_EQ(zero.Get(), 0);
  }
  EXPECT_EQ(released, std::vector<int>{0});
}

TEST_F(UniqueHandleTest, MovingHandsTheReleaseOverAndLeavesTheSourceEmpty) {
  {
    Recorded first(7);
    Recorded second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(first.Get(), -1);
    EXPECT_EQ(second.Get(), 7);
    EXPECT_TRUE(released.empty());

    Recorded third(8);
    third = std::move(second);  // 8 goes now; 7 is third's
    EXPECT_EQ(released, std::vector<int>{8});
    EXPECT_FALSE(second);
    EXPECT_EQ(third.Get(), 7);

    // The reference makes this a true self-move without naming the same variable on both sides. An
    // assignment that released its target before taking the source would record 7 here and leave
    // third empty.
    Recorded& alias = third;
    third = std::move(alias);  // moving onto itself keeps it
    EXPECT_EQ(third.Get(), 7);
    EXPECT_EQ(released, std::vector<int>{8});
  }
  // 7 passed through three owners but is recorded once, after 8: first and second were empty when
  // they were destroyed.
  EXPECT_EQ(released, (std::vector<int>{8, 7}));
}

TEST_F(UniqueHandleTest, ResetReleasesOnceAndDisownReleasesNever) {
  Recorded reset(3);
  reset.Reset();
  // The first Reset left the owner empty, so this one has nothing to release and 3 is recorded
  // once.
  reset.Reset();
  EXPECT_FALSE(reset);
  {
    Recorded disowned(4);
    // Disown returns the handle and empties the owner, so the end of the block records no 4. From
    // then on the caller has to release it.
    EXPECT_EQ(disowned.Disown(), 4);
    EXPECT_FALSE(disowned);
  }
  EXPECT_EQ(released, std::vector<int>{3});
}

// A hidden window of a system class, so no class of the test's own is needed.
UniqueWindow MakeWindow() {
  return UniqueWindow(CreateWindowExW(0, L"STATIC", L"marlovex handle test", WS_POPUP, 0, 0, 40, 30,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
}

// GetTempPathW returns the folder with its trailing backslash, so the name is appended directly.
// The process id keeps two runs at the same time from using one file.
std::wstring TempPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, folder);
  return std::wstring(folder) + name + std::to_wstring(GetCurrentProcessId());
}

// With a share mode of 0, no second open succeeds while a handle to the file is open. Opening the
// path again is therefore the test's way to ask whether an earlier owner still holds it.
UniqueFile OpenAlone(const std::wstring& path, DWORD disposition) {
  return UniqueFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0 /* shared with no one */, nullptr,
                                disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST(Win32HandlesTest, FileStaysOpenUntilItsLastOwnerGoes) {
  // CreateFileW's failure value is INVALID_HANDLE_VALUE, and an owner of it
  // is empty.
  EXPECT_FALSE(OpenAlone(TempPath(L"no such folder\\file"), OPEN_EXISTING));

  const std::wstring path = TempPath(L"marlovex-handles-");
  UniqueFile first = OpenAlone(path, CREATE_ALWAYS);
  ASSERT_TRUE(first);
  UniqueFile second = std::move(first);
  EXPECT_FALSE(OpenAlone(path, OPEN_EXISTING)) << "the moved file was closed";
  // Read straight after the failed open, before another system call can replace the error. A
  // sharing violation shows that the file was refused because it is in use, not because it is
  // missing.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  second.Reset();
  EXPECT_TRUE(OpenAlone(path, OPEN_EXISTING)) << "the file was not closed";
  // The owner made in the check above was a temporary and closed the file at the end of its
  // statement; an unshared handle still open would make the deletion fail.
  DeleteFileW(path.c_str());
}

TEST(Win32HandlesTest, ProcessHandleStaysOpenUntilItsLastOwnerGoes) {
  // OpenProcess's failure value is null, and an owner of it is empty.
  EXPECT_FALSE(UniqueKernelObject(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, 0)));

  // OpenProcess gives a real handle even for the current process, so its closing can be observed.
  // The pseudo handle from GetCurrentProcess would not show it.
  UniqueKernelObject first(
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, GetCurrentProcessId()));
  ASSERT_TRUE(first);
  // The raw value is kept because both owners will be empty by the time the system is asked about
  // it.
  const HANDLE process = first.Get();
  UniqueKernelObject second = std::move(first);
  DWORD flags = 0;
  EXPECT_TRUE(GetHandleInformation(process, &flags)) << "the moved handle was closed";
  second.Reset();
  // The system may give a closed handle's value to the next object opened, so nothing that opens a
  // handle should come between the reset and this check.
  EXPECT_FALSE(GetHandleInformation(process, &flags)) << "the handle was not closed";
}

TEST(Win32HandlesTest, ArgvBlockIsReadThroughItsOwner) {
  int count = 0;
  // The pointers and the strings they point to share one block, so argv.Get()[1] is valid only
  // while the owner lives.
  const UniqueArgv argv(CommandLineToArgvW(L"game.exe --seed 7", &count));
  ASSERT_TRUE(argv);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(std::wstring(argv.Get()[1]), L"--seed");
}

TEST(Win32HandlesTest, GdiOwnersDeclaredInAcquisitionOrderReleaseEverything) {
  // Raw copies declared outside the block, so the system can be asked about the objects after
  // their owners are gone.
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ original = nullptr;
  {
    const UniqueMemoryDc memory(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(memory);
    dc = memory.Get();
    // A new memory DC already has a default bitmap selected; this is the object a finished
    // Selection has to put back.
    original = GetCurrentObject(dc, OBJ_BITMAP);
    const UniqueBitmap picture(CreateCompatibleBitmap(dc, 8, 8));
    ASSERT_TRUE(picture);
    bitmap = picture.Get();
    {
      Selection selected(dc, bitmap);
      ASSERT_TRUE(selected);
      // Only the moved-to selection may restore the original bitmap. It does so at the end of this
      // block, while the DC and the picture still exist.
      const Selection moved = std::move(selected);
      EXPECT_FALSE(selected);
      EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
    }
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), original) << "the displaced bitmap is back";

    // Selected last, undone first: DeleteObject would fail on the bitmap
    // were it still selected when its owner goes.
    const Selection again(dc, bitmap);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
  }
  // The owners went in reverse order of declaration: selection, bitmap, DC. GetObjectType returns
  // 0 for a handle that no longer names an object.
  EXPECT_EQ(GetObjectType(bitmap), 0u) << "the bitmap was not deleted";
  EXPECT_EQ(GetObjectType(dc), 0u) << "the memory DC was not deleted";
}

TEST(Win32HandlesTest, FailedSelectionHasNothingToUndo) {
  const UniqueBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
  ASSERT_TRUE(brush);
  // Selecting into a null DC fails and displaces nothing, so the selection stays empty and the
  // brush is left to its own owner.
  const Selection nowhere(nullptr, brush.Get());
  EXPECT_FALSE(nowhere);
}

TEST(Win32HandlesTest, WindowDcIsTheWholeWindowsDc) {
  const UniqueWindow window = MakeWindow();
  ASSERT_TRUE(window);
  WindowDc dc = WindowDc::OfWholeWindow(window.Get());
  ASSERT_TRUE(dc);
  // WindowFromDC leads from the DC back to its window. Repeated after the move, it also shows that
  // the DC was not released on the way.
  EXPECT_EQ(WindowFromDC(dc.Dc()), window.Get());
  const WindowDc moved = std::move(dc);
  EXPECT_FALSE(dc);
  EXPECT_EQ(WindowFromDC(moved.Dc()), window.Get());
}

TEST(Win32HandlesTest, ClientAreaDcIsTheWindowsOrTheScreens) {
  const UniqueWindow window = MakeWindow();
  ASSERT_TRUE(window);
  const WindowDc client = WindowDc::OfClientArea(window.Get());
  ASSERT_TRUE(client);
  EXPECT_EQ(WindowFromDC(client.Dc()), window.Get());
  // A null window stands for the whole screen, as it does for GetDC. There is no window of the
  // test's own to compare with, so a positive resolution shows that the DC works.
  const WindowDc screen = WindowDc::OfClientArea(nullptr);
  ASSERT_TRUE(screen);
  EXPECT_GT(GetDeviceCaps(screen.Dc(), LOGPIXELSY), 0);
}

TEST(Win32HandlesTest, WindowIsDestroyedUnlessDisowned) {
  UniqueWindow alive = MakeWindow();
  ASSERT_TRUE(alive);
  const HWND handle = alive.Get();
  alive.Reset();
  EXPECT_FALSE(IsWindow(handle));

  UniqueWindow disowned = MakeWindow();
  const HWND kept = disowned.Disown();
  EXPECT_TRUE(IsWindow(kept));
  // No owner is left for this window, so the test destroys it by hand.
  DestroyWindow(kept);
}

TEST(Win32HandlesTest, PaintScopeGivesTheWindowsDcAfterValidatingIt) {
  const UniqueWindow window = MakeWindow();
  ASSERT_TRUE(window);
  // A hidden window collects no update region, so the window has to be shown before it is
  // invalidated; this way of showing it does not take the focus from the user's window.
  ShowWindow(window.Get(), SW_SHOWNOACTIVATE);
  InvalidateRect(window.Get(), nullptr, FALSE);
  {
    PaintScope paint(window.Get());
    ASSERT_TRUE(paint);
    const PaintScope moved = std::move(paint);
    EXPECT_FALSE(paint);
    ASSERT_NE(moved.Dc(), nullptr);
    EXPECT_EQ(WindowFromDC(moved.Dc()), window.Get());
  }
  EXPECT_FALSE(GetUpdateRect(window.Get(), nullptr, FALSE)) << "nothing is left to paint";
}

// Looks the name up under the same module handle the class is registered with. The structure's
// size has to be set before the call.
bool ClassExists(const wchar_t* name) {
  WNDCLASSEXW found{};
  found.cbSize = sizeof found;
  return GetClassInfoExW(GetModuleHandleW(nullptr), name, &found) != 0;
}

TEST(Win32HandlesTest, ClassIsUnregisteredByItsOwnerOnly) {
  constexpr wchar_t kName[] = L"MarlovexHandleTestClass";
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kName;

  RegisteredClass registered = RegisteredClass::Register(window_class);
  ASSERT_TRUE(registered);
  EXPECT_NE(registered.Atom(), 0);
  {
    // Registering it again fails; that empty owner must not unregister it.
    const RegisteredClass twice = RegisteredClass::Register(window_class);
    EXPECT_FALSE(twice);
  }
  EXPECT_TRUE(ClassExists(kName));
  // Windows refuses to unregister a class while a window of it exists; this test creates none, so
  // the release can take effect.
  registered.Reset();
  EXPECT_FALSE(ClassExists(kName));
}

TEST(Win32HandlesTest, HotkeyIsHeldUntilItsLastOwnerGoes) {
  // A combination no other test or program here registers.
  constexpr UINT kModifiers = MOD_CONTROL | MOD_ALT | MOD_SHIFT;
  const UniqueWindow window = MakeWindow();
  ASSERT_TRUE(window);

  RegisteredHotkey first = RegisteredHotkey::Register(window.Get(), 1, kModifiers, VK_F9);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.Id(), 1);
  RegisteredHotkey second = std::move(first);
  // A hotkey combination can be held once across the whole desktop. The new id, 2, makes sure that
  // the refusal is about the keys and not about an id already in use.
  EXPECT_FALSE(RegisteredHotkey::Register(window.Get(), 2, kModifiers, VK_F9))
      << "the moved hotkey was unregistered";
  second.Reset();
  EXPECT_TRUE(RegisteredHotkey::Register(window.Get(), 3, kModifiers, VK_F9))
      << "the hotkey was not unregistered";
}

// Installing a hook needs a callback, but only the hook's lifetime is tested, so events are
// ignored.
void CALLBACK IgnoreWinEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

TEST(Win32HandlesTest, WinEventHookIsRemovedByItsLastOwner) {
  UniqueWinEventHook first(SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND,
                                           nullptr, IgnoreWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT));
  ASSERT_TRUE(first);
  const HWINEVENTHOOK raw = first.Get();
  UniqueWinEventHook second = std::move(first);
  EXPECT_FALSE(first);
  second.Reset();
  // Removing the hook a second time is the probe: the call fails once the owner has already
  // removed it.
  EXPECT_FALSE(UnhookWinEvent(raw)) << "the hook was still there";
}

}  // namespace
}  // namespace marlovex::win32
