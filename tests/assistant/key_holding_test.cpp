/*
 * Drives KeyHolding through its Update calls against a fake registrar and checks which hotkeys are
 * held afterwards. Each Update gets the assistant's state, the bound game window if there is one,
 * and the window in front. Its results show in three places the tests compare: the identifiers in
 * state.hotkeys, the registrar's set of live registrations, and the returned flag that goes with a
 * new status note. Steps within a test build on each other, because what an Update does can depend
 * on the ones before it. The last test covers the way back, from a pressed key to its action.
 */
#include "assistant/key_holding.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assistant/tray_menu.h"

namespace marlovex {
namespace {

// Hands out identifiers from 33001, refusing the keys another program
// holds (`taken`), and counts the failure boxes.
class FakeRegistrar final : public KeyRegistrar {
 public:
  // Returns 0 for a refusal, which is also how HotkeyIds marks a key as not held. Only the virtual
  // key is compared, so a taken key is refused with any modifiers. Identifiers are not reused
  // after Unregister, so a stale one can't pass for a live one.
  std::int32_t Register(KeyChord key) override {
    if (taken.count(key.virtual_key) != 0) return 0;
    const std::int32_t id = next_id++;
    registered.insert(id);
    return id;
  }
  void Unregister(std::int32_t id) override { registered.erase(id); }
  void ShowRegistrationFailure() override { ++boxes; }

  std::set<std::uint32_t> taken;
  std::int32_t next_id = 33001;
  std::set<std::int32_t> registered;
  int boxes = 0;
};

constexpr WindowHandle kGame{0x1234};
constexpr WindowHandle kEditor{0x4567};
const ForegroundWindow kAtGame{kGame, u"连连看角色", false};
const ForegroundWindow kAtEditor{kEditor, u"notes.txt - 记事本", false};
const ForegroundWindow kAtNone{};

// Not the opposite of AllHeld: with one key refused, both are false.
bool NoneHeld(const HotkeyIds& ids) {
  return ids.home == 0 && ids.f1 == 0 && ids.f2 == 0 && ids.f3 == 0;
}
bool AllHeld(const HotkeyIds& ids) {
  return ids.home != 0 && ids.f1 != 0 && ids.f2 != 0 && ids.f3 != 0;
}

// The registrar is declared before the holding so that it is constructed first and destroyed last.
class KeyHoldingTest : public ::testing::Test {
 protected:
  FakeRegistrar registrar;
  KeyHolding holding{registrar};
  AssistantState state;
};

// The moments the keys are held at, one after another as the player moves
// between windows and the tray menu's pause.
TEST_F(KeyHoldingTest, HoldsAtTheGameGivesBackElsewhereAndKeepsBetweenWindows) {
  enum class Held { kAll, kNone };
  struct Step {
    const char* name;
    bool paused;
    ForegroundWindow front;
    Held expected;
  };
  // The order matters: kAtNone appears twice with opposite results, each taken over from the step
  // before it.
  const Step steps[] = {
      {"the game in front", false, kAtGame, Held::kAll},
      {"no window in front keeps them", false, kAtNone, Held::kAll},
      {"the editor in front", false, kAtEditor, Held::kNone},
      {"no window in front keeps none", false, kAtNone, Held::kNone},
      {"back at the game", false, kAtGame, Held::kAll},
      {"paused at the game", true, kAtGame, Held::kNone},
      {"resumed at the game", false, kAtGame, Held::kAll},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    state.keys_paused = step.paused;
    EXPECT_FALSE(holding.Update(state, std::nullopt, step.front));
    if (step.expected == Held::kAll) {
      EXPECT_TRUE(AllHeld(state.hotkeys));
      // The exact count also catches registering twice: a second set taken without giving back the
      // first would leave extra identifiers here.
      EXPECT_EQ(registrar.registered.size(), kKeyActionCount);
      EXPECT_EQ(registrar.registered.count(state.hotkeys.f2), 1u);
    } else {
      EXPECT_TRUE(NoneHeld(state.hotkeys));
      EXPECT_TRUE(registrar.registered.empty());
    }
  }
}

TEST_F(KeyHoldingTest, TheMenusPauseItemGivesTheKeysBackAndBringsThemAgain) {
  // In this mode the keys are held even at the editor, so only the pause can account for their
  // release.
  state.key_mode = KeyMode::kAlways;
  holding.Update(state, std::nullopt, kAtEditor);
  ASSERT_TRUE(AllHeld(state.hotkeys));
  OnPauseKeysChosen(state);
  EXPECT_TRUE(state.keys_paused);
  holding.Update(state, std::nullopt, kAtEditor);
  EXPECT_TRUE(NoneHeld(state.hotkeys));
  EXPECT_TRUE(registrar.registered.empty());
  OnPauseKeysChosen(state);
  EXPECT_FALSE(state.keys_paused);
  holding.Update(state, std::nullopt, kAtEditor);
  EXPECT_TRUE(AllHeld(state.hotkeys));
}

TEST_F(KeyHoldingTest, AKeyAnotherProgramHoldsIsToldOnceUntilTheKeysAreChosenAgain) {
  registrar.taken.insert(0x70);  // F1
  EXPECT_TRUE(holding.Update(state, std::nullopt, kAtGame));
  EXPECT_EQ(state.status.kind, StatusKind::kNote);
  EXPECT_EQ(state.status.text, u"F1 已被其他程序占用");
  EXPECT_EQ(state.hotkeys.f1, 0);
  EXPECT_NE(state.hotkeys.home, 0);
  EXPECT_EQ(registrar.boxes, 1);

  // Away and back, F1 still taken: the status line keeps what came since.
  state.status = StatusEvent{StatusKind::kIdle};
  // Leaving gives every key back, so the return to the game is refused F1 afresh; the refusal
  // matches the one already told and stays quiet.
  EXPECT_FALSE(holding.Update(state, std::nullopt, kAtEditor));
  EXPECT_FALSE(holding.Update(state, std::nullopt, kAtGame));
  EXPECT_EQ(state.status.kind, StatusKind::kIdle);

  // F1 free, then taken again: a change, told again.
  registrar.taken.clear();
  // The window in front is the same as before, yet the missing key is tried again.
  EXPECT_FALSE(holding.Update(state, std::nullopt, kAtGame));
  EXPECT_NE(state.hotkeys.f1, 0);
  // F1 has to be given back first, since `taken` affects new registrations only.
  holding.Update(state, std::nullopt, kAtEditor);
  registrar.taken.insert(0x70);
  EXPECT_TRUE(holding.Update(state, std::nullopt, kAtGame));
  EXPECT_EQ(state.status.text, u"F1 已被其他程序占用");

  // The same key taken after the player chose the keys again.
  state.status = StatusEvent{StatusKind::kIdle};
  holding.KeysChanged();
  EXPECT_TRUE(holding.Update(state, std::nullopt, kAtGame));
  EXPECT_EQ(state.status.text, u"F1 已被其他程序占用");
  // Three tellings, but the box came with the first alone.
  EXPECT_EQ(registrar.boxes, 1);
}

TEST_F(KeyHoldingTest, OnceBoundOnlyTheBoundGameHoldsTheKeys) {
  const ForegroundWindow other_game{WindowHandle{0x2345}, u"连连看角色 - 2", false};
  holding.Update(state, kGame, other_game);
  EXPECT_TRUE(NoneHeld(state.hotkeys));
  holding.Update(state, kGame, kAtGame);
  EXPECT_TRUE(AllHeld(state.hotkeys));
  // The bound game closed (the caller passes none): any game holds them.
  holding.Update(state, kGame, kAtEditor);
  // The editor step before this emptied the holding, so the keys found held were registered by
  // this call.
  holding.Update(state, std::nullopt, other_game);
  EXPECT_TRUE(AllHeld(state.hotkeys));
}

TEST_F(KeyHoldingTest, APressedKeyNamesItsActionByIdentifierElseByTheKey) {
  state.keys[KeyAction::kOnePair] = KeyChord{0x74, kModifierControl};  // Ctrl+F5
  holding.Update(state, std::nullopt, kAtGame);
  const std::int32_t f2_id = state.hotkeys.f2;
  ASSERT_NE(f2_id, 0);
  struct Case {
    const char* name;
    bool with_holding;
    std::int32_t id;
    KeyChord pressed;
    std::optional<KeyAction> expected;
  };
  // The identifier decides first: f2_id with Home (0x24) gives kAll, though Home alone gives
  // kReadBoard. Identifier 7 lies below the fake's first, 33001, so that row falls back to the
  // chord, whose modifiers must match too.
  const Case cases[] = {
      {"held identifier", true, f2_id, {}, KeyAction::kAll},
      {"held identifier wins over the key", true, f2_id, {0x24, 0}, KeyAction::kAll},
      {"unknown identifier, bound key", true, 7, {0x74, kModifierControl}, KeyAction::kOnePair},
      {"no identifier, bound key", true, 0, {0x72, 0}, KeyAction::kHint},
      {"the key without its modifier", true, 0, {0x74, 0}, std::nullopt},
      {"nothing held, bound key", false, f2_id, {0x24, 0}, KeyAction::kReadBoard},
      {"nothing held, nothing bound", false, f2_id, {0x75, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PressedAction(c.with_holding ? &holding : nullptr, state.keys, c.id, c.pressed),
              c.expected);
  }
}

}  // namespace
}  // namespace marlovex
