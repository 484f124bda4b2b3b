// practice-game.exe: reads the command line, builds the layout, and either
// prints it or opens the game window. Problems with the command line are
// written to stderr when there is one (a console, a pipe, Wine started from
// a shell) and shown in a message box otherwise; the exit status is then 2.
// shellapi.h needs the types windows.h declares, so their order is kept.
// clang-format off
#include <windows.h>
#include <shellapi.h>  // CommandLineToArgvW
// clang-format on

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game_log.h"
#include "layout.h"
#include "log_files_win32.h"
#include "options.h"
#include "practice_window_win32.h"
#include "stones.h"
#include "version.h"
#include "win32/handles_win32.h"
#include "win32/wide_text_win32.h"

namespace marlovex::practice {
namespace {

constexpr int kBadUsage = 2;

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  const win32::UniqueArgv argv(::CommandLineToArgvW(::GetCommandLineW(), &count));
  std::vector<std::string> args;
  for (int i = 1; argv && i < count; ++i) args.push_back(win32::Utf8(argv.Get()[i]));
  return args;
}

// A GUI program has standard handles only when its starter gave it some.
bool WriteToStandard(DWORD which, std::string_view text) {
  const HANDLE out = ::GetStdHandle(which);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  return ::WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

void Tell(DWORD which, std::string_view text, UINT icon) {
  if (!WriteToStandard(which, text)) {
    ::MessageBoxW(nullptr, win32::WideFromUtf8(text).c_str(), L"practice-game", MB_OK | icon);
  }
}

int Run(HINSTANCE instance) {
  const ParsedOptions parsed = ParseOptions(CommandLineArguments());
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    Tell(STD_ERROR_HANDLE, "practice-game: " + *problem + "\n" + std::string(Usage()),
         MB_ICONERROR);
    return kBadUsage;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    Tell(STD_OUTPUT_HANDLE, Usage(), MB_ICONINFORMATION);
    return 0;
  }
  if (options.version) {
    Tell(STD_OUTPUT_HANDLE, "practice-game " + std::string(kVersionText) + "\n",
         MB_ICONINFORMATION);
    return 0;
  }

  GameSetup setup;
  setup.seed = options.seed;
  setup.layout = options.layout;
  setup.kinds = MakeLayoutWithStones(options.seed, options.layout, options.extras.stones);
  setup.x = options.x;
  setup.y = options.y;
  setup.selection = options.selection;
  setup.at_press = options.at_press;
  setup.press_delay_ms = options.press_delay_ms;
  setup.effects = options.effects;
  setup.interruptions = options.interruptions;
  setup.art = options.art;
  setup.extras = options.extras;

  if (options.print_layout) {
    Tell(STD_OUTPUT_HANDLE, BoardLines(setup.kinds, ""), MB_ICONINFORMATION);
    return 0;
  }

  GameLogFiles logs;
  if (!options.log_path.empty()) {
    std::wstring error;
    if (!logs.Open(win32::WideFromUtf8(options.log_path), error)) {
      Tell(STD_ERROR_HANDLE, "practice-game: " + win32::Utf8(error) + "\n", MB_ICONERROR);
      return kBadUsage;
    }
  }

  // Pixels land on the screen one to one, never scaled by the system for a
  // high-DPI display, unless the window is asked to be stretched as a
  // DPI-unaware game's is.
  if (!options.dpi_unaware) ::SetProcessDPIAware();
  return RunPracticeWindow(instance, setup, std::move(logs));
}

}  // namespace
}  // namespace marlovex::practice

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return marlovex::practice::Run(instance);
}
