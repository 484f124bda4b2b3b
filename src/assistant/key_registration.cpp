/*
 * Keeps one slot per action, in kKeyActions order, where id 0 means not held: Hold brings the
 * slots in line with the bindings, Release empties them, and ActionFor turns an id back into its
 * action.
 */
#include "assistant/key_registration.h"

#include <cstddef>

namespace marlovex {

std::vector<KeyAction> HeldKeys::Hold(const KeyBindings& bindings) {
  // Keys that changed are given back before any is registered, so that two
  // actions trading keys do not find their new keys still held by
  // themselves.
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    Held& held = held_[i];
    if (held.id != 0 && held.key != bindings.keys[i]) {
      registrar_.Unregister(held.id);
      held = {};
    }
  }
  std::vector<KeyAction> failed;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    Held& held = held_[i];
    if (held.id != 0) continue;
    held.key = bindings.keys[i];
    held.id = registrar_.Register(held.key);
    if (held.id == 0) failed.push_back(kKeyActions[i]);
  }
  if (!failed.empty() && !failure_shown_) {
    // Set before the call, so that a Hold reached from within it shows no second box.
    failure_shown_ = true;
    registrar_.ShowRegistrationFailure();
  }
  return failed;
}

void HeldKeys::Release() {
  // Tested before it is decremented, so the unsigned index runs 3 to 0 and the body never sees it
  // wrapped.
  for (std::size_t i = kKeyActionCount; i-- > 0;) {
    Held& held = held_[i];
    if (held.id != 0) registrar_.Unregister(held.id);
    held = {};
  }
}

std::optional<KeyAction> HeldKeys::ActionFor(std::int32_t id) const {
  // Empty slots carry id 0, so without this an id of 0 would match the first of them.
  if (id == 0) return std::nullopt;
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    if (held_[i].id == id) return kKeyActions[i];
  }
  return std::nullopt;
}

bool HeldKeys::HoldsAny() const {
  for (const Held& held : held_) {
    if (held.id != 0) return true;
  }
  return false;
}

std::u16string TakenKeysText(const KeyBindings& bindings, const std::vector<KeyAction>& failed) {
  if (failed.empty()) return {};
  std::u16string text;
  for (const KeyAction action : failed) {
    if (!text.empty()) text += u"、";
    // The bindings must be those Hold was given, or the text names other keys.
    text += KeyName(bindings[action]);
  }
  return text + u" 已被其他程序占用";
}

}  // namespace marlovex
