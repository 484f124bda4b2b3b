/*
 * Registers four keys in turn, stopping at the first refusal.
 */
#include "ui/hotkeys.h"

#include <cstddef>
#include <iterator>

namespace marlovex {

HotkeyIds RegisterHotkeys(HotkeyRegistrar& registrar) {
  HotkeyIds ids;
  // Paired by index with keys, so both orders must match.
  std::int32_t* const slots[] = {&ids.f1, &ids.f2, &ids.home, &ids.f3};
  const std::uint32_t keys[] = {kVirtualKeyF1, kVirtualKeyF2, kVirtualKeyHome, kVirtualKeyF3};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    *slots[i] = registrar.Register(keys[i]);
    if (*slots[i] == 0) {
      registrar.ShowRegistrationFailure();
      // If Home fails, F1 and F2 keep their identifiers and F3 is not tried.
      break;
    }
  }
  return ids;
}

}  // namespace marlovex
