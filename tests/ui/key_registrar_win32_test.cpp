// The keys' registration against the real system: keys with modifiers, one
// taken by another program while the rest are held, and keys given back.
#include "ui/key_registrar_win32.h"

#include <gtest/gtest.h>

#include "ui/test_window_win32.h"

namespace marlovex::win32 {
namespace {

using testing::OnAnotherThread;
using testing::TestWindow;

// Keys no other test of the suite uses.
constexpr KeyChord kCtrlShiftF9{0x78, kModifierControl | kModifierShift};
constexpr KeyChord kF9{0x78, 0};
constexpr KeyChord kAltF10{0x79, kModifierAlt};

// Whether another window could register the chord right now.
bool ChordIsFree(KeyChord key) {
  bool free = false;
  OnAnotherThread([&](HWND window) {
    free = RegisterHotKey(window, 1, key.modifiers, key.virtual_key) != 0;
    if (free) UnregisterHotKey(window, 1);
  });
  return free;
}

TEST(Win32KeyRegistrarTest, HoldsKeysWithModifiersAndGivesThemBack) {
  ASSERT_TRUE(ChordIsFree(kCtrlShiftF9) && ChordIsFree(kF9));
  TestWindow window;
  {
    Win32KeyRegistrar registrar(window.Handle());
    const std::int32_t id = registrar.Register(kCtrlShiftF9);
    EXPECT_EQ(id, Win32KeyRegistrar::kFirstId);
    EXPECT_FALSE(ChordIsFree(kCtrlShiftF9));
    EXPECT_TRUE(ChordIsFree(kF9)) << "the bare key is another hotkey";

    registrar.Unregister(id);
    EXPECT_TRUE(ChordIsFree(kCtrlShiftF9));
    EXPECT_EQ(registrar.Register(kCtrlShiftF9), Win32KeyRegistrar::kFirstId + 1)
        << "a key taken again gets a new identifier";
    EXPECT_EQ(registrar.Register(kAltF10), Win32KeyRegistrar::kFirstId + 2);
  }
  EXPECT_TRUE(ChordIsFree(kCtrlShiftF9)) << "the registrar gives back all it holds";
  EXPECT_TRUE(ChordIsFree(kAltF10));
}

TEST(Win32KeyRegistrarTest, AKeyAnotherProgramHoldsFailsAloneAndIsNamed) {
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false;
  bool release = false;
  // Another "program" holds Alt+F10 on a thread of its own.
  std::thread other([&] {
    TestWindow other_window;
    std::unique_lock lock(mutex);
    held = RegisterHotKey(other_window.Handle(), 1, kAltF10.modifiers, kAltF10.virtual_key) != 0;
    changed.notify_all();
    changed.wait(lock, [&] { return release; });
    UnregisterHotKey(other_window.Handle(), 1);
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return held; });
  }

  TestWindow window;
  Win32KeyRegistrar registrar(window.Handle());
  EXPECT_NE(registrar.Register(kCtrlShiftF9), 0);
  EXPECT_EQ(registrar.Register(kAltF10), 0);
  EXPECT_NE(registrar.Register(kF9), 0) << "a key after a taken one is still registered";
  EXPECT_EQ(registrar.Register({0x7B, 0}), 0) << "F12 is the debugger's";

  {
    std::lock_guard lock(mutex);
    release = true;
  }
  changed.notify_all();
  other.join();
}

}  // namespace
}  // namespace marlovex::win32
