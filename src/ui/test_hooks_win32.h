// What the end-to-end tests may ask of a build with the tests (never of a
// released program, which is built without MARLOVEX_TEST_HOOKS), through
// the environment:
//   MARLOVEX_TEST_CRASH=1        crash once the window is up, so that the
//                                crash report can be seen written;
//   MARLOVEX_TEST_NO_EXPLORER=1  save a report without opening Explorer,
//                                whose window would outlive the test.
#pragma once

namespace marlovex::win32 {

void CrashIfTestAsks();
bool TestAsksNoExplorer();

}  // namespace marlovex::win32
