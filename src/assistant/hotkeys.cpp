/*
 * Asks the registrar for four keys in table order and returns their identifiers, stopping at the
 * first refusal.
 */
#include "assistant/hotkeys.h"

#include <cstddef>
#include <iterator>

namespace marlovex {

HotkeyIds RegisterHotkeys(HotkeyRegistrar& registrar) {
  HotkeyIds ids;
  struct Slot {
    std::uint32_t key;
    std::int32_t* id;
  };
  const Slot slots[] = {{kVirtualKeyF1, &ids.f1},
                        {kVirtualKeyF2, &ids.f2},
                        {kVirtualKeyHome, &ids.home},
                        {kVirtualKeyF3, &ids.f3}};
  for (const Slot& slot : slots) {
    *slot.id = registrar.Register(slot.key);
    if (*slot.id == 0) {
      registrar.ShowRegistrationFailure();
      // Leaving here shows the box only once; if F2 is refused, F1 keeps its identifier while Home
      // and F3 stay 0.
      break;
    }
  }
  return ids;
}

}  // namespace marlovex
