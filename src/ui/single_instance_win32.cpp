#include "ui/single_instance_win32.h"

namespace marlovex::win32 {

SingleInstance::SingleInstance(std::wstring_view name) {
  const std::wstring terminated(name);
  // bInitialOwner FALSE: the mutex only marks that an instance exists; it
  // is never waited on, so no thread needs to own it.
  mutex_ = UniqueKernelObject(CreateMutexW(nullptr, FALSE, terminated.c_str()));
  // "If the mutex is a named mutex and the object existed before this
  // function call, the return value is a handle to the existing object, and
  // the GetLastError function returns ERROR_ALREADY_EXISTS."
  first_ = !(mutex_ && GetLastError() == ERROR_ALREADY_EXISTS);
}

ActivateResult ActivateExistingWindow(std::wstring_view class_name, std::wstring_view caption) {
  const std::wstring wanted_class(class_name);
  const std::wstring wanted_caption(caption);
  const HWND window = FindWindowW(wanted_class.c_str(), wanted_caption.c_str());
  if (window == nullptr) return ActivateResult::kNotFound;

  // A window minimised is restored to its place; one hidden to the
  // notification area is shown again. IsWindowVisible is true for a
  // minimised window, so the minimised test comes first.
  if (IsIconic(window)) {
    ShowWindowAsync(window, SW_RESTORE);
  } else if (!IsWindowVisible(window)) {
    ShowWindowAsync(window, SW_SHOW);
  }
  // Let the first instance bring itself forward too, should it act on the
  // show (the permission lasts until the next input the player gives).
  DWORD owner_process = 0;
  GetWindowThreadProcessId(window, &owner_process);
  if (owner_process != 0) AllowSetForegroundWindow(owner_process);
  SetForegroundWindow(window);
  return ActivateResult::kShown;
}

}  // namespace marlovex::win32
