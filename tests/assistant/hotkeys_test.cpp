/*
 * Checks the order in which RegisterHotkeys asks for its keys and what it returns when one of them
 * is taken. The fake registrar records each attempt and answers with rising identifiers, or 0 for
 * the taken key, and the tests compare the attempts, the identifiers and the count of failures
 * shown.
 */
#include "assistant/hotkeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace marlovex {
namespace {

// Hands out identifiers from 33001 like the system does, failing on request.
class FakeRegistrar final : public HotkeyRegistrar {
 public:
  std::int32_t Register(std::uint32_t virtual_key) override {
    attempted.push_back(virtual_key);
    // The key is already recorded here and uses up no identifier, so the attempts end with the key
    // that failed.
    if (virtual_key == taken_key) return 0;
    return next_id++;
  }
  void ShowRegistrationFailure() override { ++failures_shown; }

  std::uint32_t taken_key = 0;
  std::int32_t next_id = 33001;
  std::vector<std::uint32_t> attempted;
  int failures_shown = 0;
};

TEST(RegisterHotkeysTest, RegistersF1F2HomeF3InOrder) {
  FakeRegistrar registrar;
  const HotkeyIds ids = RegisterHotkeys(registrar);
  EXPECT_EQ(registrar.attempted, (std::vector<std::uint32_t>{0x70, 0x71, 0x24, 0x72}));
  EXPECT_EQ(ids.f1, 33001);
  EXPECT_EQ(ids.f2, 33002);
  EXPECT_EQ(ids.home, 33003);
  EXPECT_EQ(ids.f3, 33004);
  EXPECT_EQ(registrar.failures_shown, 0);
}

TEST(RegisterHotkeysTest, AFailureIsShownOnceAndStopsTheKeysAfterIt) {
  struct Case {
    std::uint32_t taken;
    std::vector<std::uint32_t> attempted;
    HotkeyIds expected;
  };
  // With 0x24 (Home) taken, F1 and F2 keep 33001 and 33002, Home gets 0, and F3 stays 0 because
  // 0x72 is never tried.
  const Case cases[] = {
      {0x70, {0x70}, {0, 0, 0, 0}},
      {0x71, {0x70, 0x71}, {33001, 0, 0, 0}},
      {0x24, {0x70, 0x71, 0x24}, {33001, 33002, 0, 0}},
      {0x72, {0x70, 0x71, 0x24, 0x72}, {33001, 33002, 33003, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    FakeRegistrar registrar;
    registrar.taken_key = c.taken;
    const HotkeyIds ids = RegisterHotkeys(registrar);
    EXPECT_EQ(registrar.attempted, c.attempted);
    EXPECT_EQ(registrar.failures_shown, 1);
    EXPECT_EQ(ids.f1, c.expected.f1);
    EXPECT_EQ(ids.f2, c.expected.f2);
    EXPECT_EQ(ids.home, c.expected.home);
    EXPECT_EQ(ids.f3, c.expected.f3);
  }
}

}  // namespace
}  // namespace marlovex
