// What the window's controls and the settings file change in the state.
#include <utility>
#include <vector>

#include "assistant/commands.h"
#include "assistant/live_board.h"
#include "assistant/text.h"

namespace marlovex {

std::u16string OnSpeedChanged(AssistantState& state, SpeedSetting position) {
  state.speed = position;
  return DecimalText(position) + u" Ms";
}

void OnPlanningToggled(AssistantState& state, bool on) {
  state.planning = on;
  // The model plans again at once, so the change does not wait for the next read.
  state.model.Replan(on);
}

void ApplySettings(AssistantState& state, const SettingsRead& read) {
  state.speed = read.settings.speed;
  state.planning = read.settings.planning;
  state.keys = read.settings.keys;
  state.key_mode = read.settings.key_mode;
  state.log.SetEnabled(read.settings.log);
  state.kept.SetEnabled(read.settings.log);
  // An empty note leaves the present status standing. Otherwise StatusText shows the note word for
  // word.
  if (!read.note.empty()) state.status = {StatusKind::kNote, {}, 0, 0, false, read.note};
}

// The window position is left empty. FormatSettings drops the window_x and window_y lines when it
// is, so a caller that wants the place kept must fill it in before writing.
Settings CurrentSettings(const AssistantState& state) {
  Settings settings;
  settings.speed = state.speed;
  settings.planning = state.planning;
  settings.keys = state.keys;
  settings.key_mode = state.key_mode;
  settings.log = state.log.Enabled();
  return settings;
}

// Clears the state alone; the run timer is stopped by EndRun, not here.
void ShutDown(AssistantState& state) {
  state.model.Forget();
  state.binding = GameBinding{};
  state.run = Run{};
}

}  // namespace marlovex
