// Holding the four action keys system-wide. Each key is registered on its
// own: a key another program holds is reported by name and the others stay
// registered. The failure box is shown at most once for the life of the
// holder (the program makes one, so once per start): keys are taken and
// given back each time the player moves between the game and other
// windows, and a key that stays taken must not raise the box every time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assistant/key_binding.h"

namespace marlovex {

class KeyRegistrar {
 public:
  virtual ~KeyRegistrar() = default;
  // Registers the chord system-wide; returns a non-zero identifier distinct
  // from every other registered one, or 0 when the key cannot be had
  // (another program holds it).
  virtual std::int32_t Register(KeyChord key) = 0;
  // Gives back a key Register returned `id` for.
  virtual void Unregister(std::int32_t id) = 0;
  // The message box telling the player keys could not be registered.
  virtual void ShowRegistrationFailure() = 0;
};

class HeldKeys {
 public:
  explicit HeldKeys(KeyRegistrar& registrar) : registrar_(registrar) {}
  // Gives back every key held.
  ~HeldKeys() { Release(); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

  // Holds each action's key of `bindings`: a key already held for it stays
  // held, a key held for it that `bindings` changed is given back first, and
  // a key not held (never, or taken by another program last time) is tried
  // again. Returns the actions whose keys could not be had, in action order;
  // the first time there are any, the failure box is shown.
  std::vector<KeyAction> Hold(const KeyBindings& bindings);

  // Gives back every key held, in the reverse of the action order.
  void Release();

  // The action whose key `id` (WM_HOTKEY's wParam) is, if it is held here.
  std::optional<KeyAction> ActionFor(std::int32_t id) const;

  bool HoldsAny() const;
  // The identifier the action's key is held under; 0 when it is not held.
  std::int32_t IdOf(KeyAction action) const { return held_[static_cast<std::size_t>(action)].id; }

 private:
  struct Held {
    std::int32_t id = 0;  // 0: not held
    KeyChord key;
  };

  KeyRegistrar& registrar_;
  std::array<Held, kKeyActionCount> held_{};
  bool failure_shown_ = false;
};

// The status text for keys another program holds: "F1 已被其他程序占用",
// "F1、Ctrl+F3 已被其他程序占用"; empty when `failed` is.
std::u16string TakenKeysText(const KeyBindings& bindings, const std::vector<KeyAction>& failed);

}  // namespace marlovex
