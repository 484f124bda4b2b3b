// The settings file on disk: where it lives, reading it with a size limit,
// and replacing it so that a crash never leaves half a file. What is in it
// is decided by assistant/settings.h.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "assistant/settings.h"

namespace marlovex::win32 {

inline constexpr std::wstring_view kSettingsFileName = L"settings.ini";
// A settings file is a few hundred bytes; anything over this is not one of
// ours, and is neither read nor overwritten (see SettingsStore::Save).
inline constexpr std::size_t kMaxSettingsFileSize = 64 * 1024;

// `name` in `folder`, with one backslash between them.
std::wstring Join(const std::wstring& folder, std::wstring_view name);

// The folder a file's path names (without the trailing backslash), "." for
// a bare name.
std::wstring FolderOf(const std::wstring& path);

// Whether this process can create files in `folder`, found by creating a
// uniquely named one there and deleting it again. The assistant's manifest
// asks for asInvoker, so a folder like Program Files answers no rather
// than being redirected to the VirtualStore.
bool FolderIsWritable(const std::wstring& folder);

// The folder marlovex.exe runs from (no trailing backslash); empty if the
// system cannot say.
std::wstring ProgramFolder();

// %APPDATA%\marlovex, created if missing; empty when there is none.
std::wstring RoamingSettingsFolder();

// The file's path: settings.ini beside the program when its folder can be
// written (a portable copy keeps its settings with it), else in
// `roaming_folder()`, asked only then; empty when neither will do.
std::wstring ChooseSettingsPath(const std::wstring& program_folder,
                                const std::function<std::wstring()>& roaming_folder);

// ChooseSettingsPath for this program.
std::wstring DefaultSettingsPath();

struct FileBytes {
  SettingsFileState state = SettingsFileState::kMissing;
  std::string bytes;  // the whole file, for kRead
};

// Reads the file whole, unless it is larger than `limit` bytes.
FileBytes ReadSettingsFile(const std::wstring& path, std::size_t limit = kMaxSettingsFileSize);

// Replaces the file at `path` by `bytes`: they go to a new file in the same
// folder, flushed to the disk, which then takes the old one's name in one
// step (MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH,
// a rename within one volume). A crash leaves the old file or the new one,
// never a mix. False, with the old file untouched, when any step fails.
bool WriteFileAtomically(const std::wstring& path, std::string_view bytes);

// Writes all of `bytes` to the open `file` at its pointer (or its end, for
// a file opened to append), a megabyte a call; false when a write fails.
bool WriteAllBytes(HANDLE file, std::string_view bytes);

// One settings file, read once at start and written on each change.
class SettingsStore {
 public:
  explicit SettingsStore(std::wstring path) : path_(std::move(path)) {}

  // Reads and parses the file, keeping its text for Save.
  SettingsRead Load();

  // Writes `settings`, keeping the rest of the file as Load read it. A file
  // Load could not read (too large, locked, a folder by that name) is first
  // moved aside to "settings.ini.bad", so nothing the player had there is
  // lost; if it cannot be moved, nothing is written. False when the file
  // was not written.
  bool Save(const Settings& settings);

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
  SettingsFileState state_ = SettingsFileState::kMissing;
  std::string text_;  // as last read or written
};

}  // namespace marlovex::win32
