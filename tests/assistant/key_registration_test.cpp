/*
 * Exercises the holder of the global hotkeys against a fake registrar that records each attempt,
 * registration and release. Holding registers the bindings one by one, reports the actions whose
 * keys were refused and maps each identifier received back to its action. Later holds touch only
 * what changed or failed before, and both a release and destruction hand the identifiers back. The
 * fake must outlive the holder, which calls it while being destroyed.
 */
#include "assistant/key_registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace marlovex {
namespace {

// Hands out identifiers from 33001 like the Windows registrar, refusing the
// keys in `taken` as another program holding them would make the system do.
class FakeRegistrar final : public KeyRegistrar {
 public:
  std::int32_t Register(KeyChord key) override {
    // Recorded before the refusal check, so a taken key counts as tried too.
    attempted.push_back(key);
    // The chord is packed into one number: plain F1 gives 0x70 * 16 + 0 = 0x700. Take and Free
    // must pack it the same way or the lookup misses. A refusal returns 0 before next_id moves, so
    // the identifiers handed out stay consecutive.
    if (taken.count(key.virtual_key * 16 + key.modifiers) != 0) return 0;
    const std::int32_t id = next_id++;
    registered.insert(id);
    return id;
  }
  void Unregister(std::int32_t id) override {
    // The erase finds nothing for an identifier given back twice or never handed out, so every
    // test using this fake also checks for that.
    EXPECT_EQ(registered.erase(id), 1u) << "unregistering " << id << ", which is not registered";
    unregistered.push_back(id);
  }
  void ShowRegistrationFailure() override { ++boxes; }

  void Take(KeyChord key) { taken.insert(key.virtual_key * 16 + key.modifiers); }
  void Free(KeyChord key) { taken.erase(key.virtual_key * 16 + key.modifiers); }

  std::set<std::uint32_t> taken;
  std::int32_t next_id = 33001;
  std::set<std::int32_t> registered;
  std::vector<KeyChord> attempted;
  std::vector<std::int32_t> unregistered;
  int boxes = 0;
};

constexpr KeyChord kHome{0x24, 0};
constexpr KeyChord kF1{0x70, 0};
constexpr KeyChord kF2{0x71, 0};
constexpr KeyChord kF3{0x72, 0};

TEST(HeldKeysTest, EachKeyIsRegisteredOnItsOwnAndTakenOnesAreNamed) {
  struct Case {
    std::vector<KeyChord> taken;
    std::vector<KeyAction> failed;
    std::u16string text;
  };
  const Case cases[] = {
      {{}, {}, u""},
      {{kF1}, {KeyAction::kOnePair}, u"F1 已被其他程序占用"},
      {{kHome}, {KeyAction::kReadBoard}, u"Home 已被其他程序占用"},
      {{kF3, kF1}, {KeyAction::kOnePair, KeyAction::kHint}, u"F1、F3 已被其他程序占用"},
      {{kHome, kF1, kF2, kF3},
       {KeyAction::kReadBoard, KeyAction::kOnePair, KeyAction::kAll, KeyAction::kHint},
       u"Home、F1、F2、F3 已被其他程序占用"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    FakeRegistrar registrar;
    for (const KeyChord key : c.taken) registrar.Take(key);
    HeldKeys keys(registrar);
    const KeyBindings bindings;
    const std::vector<KeyAction> failed = keys.Hold(bindings);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(TakenKeysText(bindings, failed), c.text);
    // Every key was tried, taken ones or not.
    EXPECT_EQ(registrar.attempted, (std::vector{kHome, kF1, kF2, kF3}));
    // One box covers all the refusals of a hold, even the last case's four.
    EXPECT_EQ(registrar.boxes, c.failed.empty() ? 0 : 1);
    EXPECT_EQ(registrar.registered.size(), 4 - c.taken.size());
    // Each held key answers for its action, each taken one for none.
    std::int32_t id = 33001;
    // Only held actions use up an identifier. With F1 taken, Home has 33001, F2 33002 and F3
    // 33003, which leaves id at 33004, the first that must answer for nothing.
    for (const KeyAction action : kKeyActions) {
      const bool taken = std::find(c.failed.begin(), c.failed.end(), action) != c.failed.end();
      if (!taken) {
        EXPECT_EQ(keys.ActionFor(id++), action);
      }
    }
    EXPECT_EQ(keys.ActionFor(id), std::nullopt);
    // Zero is what a refused registration returned, so it must not lead to the taken key's action.
    EXPECT_EQ(keys.ActionFor(0), std::nullopt);
  }
}

TEST(HeldKeysTest, TheFailureBoxShowsOnceHoweverOftenKeysAreTakenAgain) {
  FakeRegistrar registrar;
  registrar.Take(kF2);
  HeldKeys keys(registrar);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(keys.Hold(KeyBindings{}), std::vector{KeyAction::kAll});
    // Giving the keys back makes the next round register from scratch, so F2 is refused three
    // times in all.
    keys.Release();
  }
  EXPECT_EQ(registrar.boxes, 1);
  // A different key taken later still shows no second box.
  registrar.Take(kF3);
  EXPECT_EQ(keys.Hold(KeyBindings{}), (std::vector{KeyAction::kAll, KeyAction::kHint}));
  EXPECT_EQ(registrar.boxes, 1);
}

TEST(HeldKeysTest, HoldingAgainKeepsHeldKeysAndRetriesTakenOnes) {
  FakeRegistrar registrar;
  registrar.Take(kF1);
  HeldKeys keys(registrar);
  keys.Hold(KeyBindings{});
  // Forgets the first hold's four attempts, so that only the second hold's show below.
  registrar.attempted.clear();

  registrar.Free(kF1);
  EXPECT_EQ(keys.Hold(KeyBindings{}), std::vector<KeyAction>{});
  EXPECT_EQ(registrar.attempted, std::vector{kF1}) << "only the key not yet held is tried";
  EXPECT_TRUE(registrar.unregistered.empty());
  EXPECT_EQ(registrar.registered.size(), 4u);
}

TEST(HeldKeysTest, ChangedKeysAreGivenBackBeforeAnyIsRegistered) {
  FakeRegistrar registrar;
  HeldKeys keys(registrar);
  keys.Hold(KeyBindings{});  // Home 33001, F1 33002, F2 33003, F3 33004
  registrar.attempted.clear();

  // F1 and F3 trade keys: each must be free of its old holder first.
  KeyBindings traded;
  traded[KeyAction::kOnePair] = kF3;
  traded[KeyAction::kHint] = kF1;
  EXPECT_EQ(keys.Hold(traded), std::vector<KeyAction>{});
  // Home and F2 keep 33001 and 33003. The two changed keys go back in action order, and their
  // replacements continue the count at 33005.
  EXPECT_EQ(registrar.unregistered, (std::vector<std::int32_t>{33002, 33004}));
  EXPECT_EQ(registrar.attempted, (std::vector{kF3, kF1}));
  EXPECT_EQ(keys.ActionFor(33005), KeyAction::kOnePair);
  EXPECT_EQ(keys.ActionFor(33006), KeyAction::kHint);
  EXPECT_EQ(keys.ActionFor(33002), std::nullopt);
}

TEST(HeldKeysTest, ReleaseGivesBackEveryKeyOnceAndTheHolderDoesOnDestruction) {
  FakeRegistrar registrar;
  registrar.Take(kF2);
  {
    HeldKeys keys(registrar);
    keys.Hold(KeyBindings{});
    EXPECT_TRUE(keys.HoldsAny());
    keys.Release();
    EXPECT_FALSE(keys.HoldsAny());
    // Keys go back in the reverse of the order they were registered. F2 was refused, so 33003 is
    // F3 here.
    EXPECT_EQ(registrar.unregistered, (std::vector<std::int32_t>{33003, 33002, 33001}));
    EXPECT_EQ(keys.ActionFor(33001), std::nullopt);
    keys.Release();
    EXPECT_EQ(registrar.unregistered.size(), 3u) << "a second release gives back nothing";
    // Leaves keys registered as the scope ends, so the empty set checked below is the destructor's
    // doing.
    keys.Hold(KeyBindings{});
  }
  EXPECT_TRUE(registrar.registered.empty());
}

}  // namespace
}  // namespace marlovex
