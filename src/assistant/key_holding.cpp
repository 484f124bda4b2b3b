/*
 * Turns each key decision into held or released hotkeys and a status note, and finds the action a
 * pressed hotkey stands for.
 */
#include "assistant/key_holding.h"

#include <utility>

#include "assistant/status.h"

namespace marlovex {

bool KeyHolding::Update(AssistantState& state, std::optional<WindowHandle> bound_game,
                        const ForegroundWindow& foreground) {
  const KeyDecision decision =
      DecideKeys({state.key_mode, state.keys_paused, bound_game, foreground});
  if (decision == KeyDecision::kKeep) return false;
  bool status_changed = false;
  if (decision == KeyDecision::kRelease) {
    held_.Release();
  } else {
    std::vector<KeyAction> taken = held_.Hold(state.keys);
    // Compared with the last try, so a key that stays taken is told once. An empty list is stored
    // too, without a note, so a key lost again later is told again.
    if (taken != taken_) {
      taken_ = std::move(taken);
      if (!taken_.empty()) {
        state.status = {StatusKind::kNote, {}, 0, 0, false, TakenKeysText(state.keys, taken_)};
        status_changed = true;
      }
    }
  }
  // Done after a release as well, when each IdOf gives 0, so the state keeps no identifier that
  // was given back.
  state.hotkeys = HotkeyIds{held_.IdOf(KeyAction::kOnePair), held_.IdOf(KeyAction::kAll),
                            held_.IdOf(KeyAction::kReadBoard), held_.IdOf(KeyAction::kHint)};
  return status_changed;
}

std::optional<KeyAction> PressedAction(const KeyHolding* holding, const KeyBindings& bindings,
                                       std::int32_t id, KeyChord pressed) {
  if (holding != nullptr) {
    if (const std::optional<KeyAction> held = holding->Held().ActionFor(id)) return held;
  }
  for (const KeyAction each : kKeyActions) {
    if (bindings[each] == pressed) return each;
  }
  return std::nullopt;
}

}  // namespace marlovex
