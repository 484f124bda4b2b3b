// The keys held as the moment calls for: the key policy says whether, the
// held keys are taken or given back accordingly, and what came of it
// reaches the state: the identifiers each key's WM_HOTKEY carries, and a
// note on the status line naming the keys another program holds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "assistant/assistant_state.h"
#include "assistant/key_binding.h"
#include "assistant/key_policy.h"
#include "assistant/key_registration.h"
#include "gamewin/window_handle.h"

namespace marlovex {

class KeyHolding {
 public:
  explicit KeyHolding(KeyRegistrar& registrar) : held_(registrar) {}
  KeyHolding(const KeyHolding&) = delete;
  KeyHolding& operator=(const KeyHolding&) = delete;

  // Takes or gives back the keys as DecideKeys says for the state's mode,
  // pause and keys, `bound_game` (none once the bound window has closed)
  // and the window in front, and leaves state.hotkeys naming the keys held.
  // The keys another program holds are told on the status line when they
  // change, not at every move between windows. True when the status
  // changed.
  bool Update(AssistantState& state, std::optional<WindowHandle> bound_game,
              const ForegroundWindow& foreground);

  // The player chose the keys again: keys still taken are told again.
  void KeysChanged() { taken_.clear(); }

  const HeldKeys& Held() const { return held_; }

 private:
  HeldKeys held_;
  // The keys another program held at the last try.
  std::vector<KeyAction> taken_;
};

// The action of a key pressed: the one whose key `holding` holds under `id`
// (WM_HOTKEY's identifier), else the one bound to `pressed` (the key the
// message names itself, whatever identifier the latest registration handed
// out). `holding` may be null.
std::optional<KeyAction> PressedAction(const KeyHolding* holding, const KeyBindings& bindings,
                                       std::int32_t id, KeyChord pressed);

}  // namespace marlovex
