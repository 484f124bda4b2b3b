#include "ui/test_hooks_win32.h"

#include <windows.h>

namespace marlovex::win32 {
namespace {

[[maybe_unused]] bool TestAsks(const wchar_t* name) {
  wchar_t value[4] = {};
  return GetEnvironmentVariableW(name, value, 4) == 1 && value[0] == L'1';
}

}  // namespace

void CrashIfTestAsks() {
#ifdef MARLOVEX_TEST_HOOKS
  if (TestAsks(L"MARLOVEX_TEST_CRASH")) {
    // A write through a null pointer: an access violation, as a real fault
    // would raise.
    *static_cast<volatile int*>(nullptr) = 1;
  }
#endif
}

bool TestAsksNoExplorer() {
#ifdef MARLOVEX_TEST_HOOKS
  return TestAsks(L"MARLOVEX_TEST_NO_EXPLORER");
#else
  return false;
#endif
}

}  // namespace marlovex::win32
