#include "ui/hotkeys.h"

namespace marlovex {

HotkeyIds RegisterHotkeys(HotkeyRegistrar& registrar) {
  HotkeyIds ids;
  std::int32_t* const slots[] = {&ids.f1, &ids.f2, &ids.home};
  const std::uint32_t keys[] = {kVirtualKeyF1, kVirtualKeyF2, kVirtualKeyHome};
  for (int i = 0; i < 3; ++i) {
    *slots[i] = registrar.Register(keys[i]);
    if (*slots[i] == 0) {
      registrar.ShowRegistrationFailure();
      break;
    }
  }
  return ids;
}

}  // namespace marlovex
