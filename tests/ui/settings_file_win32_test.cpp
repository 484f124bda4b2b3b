// The settings file on a real file system: where it goes, reading it within
// its limit, replacing it whole, and keeping a damaged one aside.
#include "ui/settings_file_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "win32/handles_win32.h"

namespace marlovex::win32 {
namespace {

// A folder of the test's own under the temporary folder, emptied and
// removed when the test ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    // GetTempPathW ends its result with a backslash, so the name is appended without a separator.
    // Process id 1234 at tick 5000 gives "marlovex-settings-1234-5000", and the loop below adds
    // "-0", "-1" and so on.
    const std::wstring base = std::wstring(temp) + L"marlovex-settings-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetTickCount64());
    // Two folders made within one tick would share the name: the second
    // takes the next free number.
    for (int attempt = 0; attempt < 100 && !created_; ++attempt) {
      // A failed CreateDirectoryW, whatever the cause, moves on to the next number. After 100
      // failures created_ stays false, which each test checks through operator bool before it uses
      // the folder.
      path_ = base + L"-" + std::to_wstring(attempt);
      created_ = CreateDirectoryW(path_.c_str(), nullptr) != FALSE;
    }
  }
  ~ScratchFolder() {
    // Names() has closed its search and returned a full list before the first deletion, so the
    // folder is not changed while it is being listed. RemoveDirectoryW needs an empty folder, so
    // the entries go first.
    for (const std::wstring& name : Names()) {
      const std::wstring entry = File(name);
      // DeleteFileW fails on a folder, which is then removed as one. This goes one level deep: a
      // subfolder with something in it would stay, and so would the scratch folder.
      if (!DeleteFileW(entry.c_str())) RemoveDirectoryW(entry.c_str());
    }
    RemoveDirectoryW(path_.c_str());
  }
  // A copy would delete the same folder a second time, possibly while the other object still uses
  // it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  explicit operator bool() const { return created_; }
  const std::wstring& Path() const { return path_; }
  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

  // The names in the folder, "." and ".." aside.
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
    // A folder that cannot be listed gives the same empty result as an empty one.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

 private:
  std::wstring path_;
  bool created_ = false;
};

// A failed ASSERT in here leaves this helper only; the calling test records the failure but runs
// on.
void WriteRaw(const std::wstring& path, const std::string& bytes) {
  const UniqueFile file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(file);
  DWORD written = 0;
  ASSERT_TRUE(
      WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  ASSERT_EQ(written, bytes.size());
}

// The state is dropped, so a missing or oversized file looks like an empty one. The 16 MiB limit
// has to stay above the largest file the tests read back, which is kMaxSettingsFileSize + 1 bytes.
std::string ReadRaw(const std::wstring& path) { return ReadSettingsFile(path, 1 << 24).bytes; }

TEST(ReadSettingsFileTest, ReadsWithinTheLimitAndTellsWhyNot) {
  ScratchFolder folder;
  ASSERT_TRUE(folder);
  // The explicit length carries the bytes past the embedded zero; without it the string would end
  // after the 12 bytes of the first line. The 23 are the 22 written out plus the literal's closing
  // zero.
  const std::string bytes("[marlovex]\r\n\0\xFF speed=3", 23);
  WriteRaw(folder.File(L"small.ini"), bytes);
  WriteRaw(folder.File(L"at-limit.ini"), std::string(100, 'x'));
  WriteRaw(folder.File(L"over-limit.ini"), std::string(101, 'x'));
  ASSERT_TRUE(CreateDirectoryW(folder.File(L"folder.ini").c_str(), nullptr));

  struct Case {
    std::wstring name;
    SettingsFileState state;
    std::string bytes;
  };
  // The limit passed below is 100 and is inclusive: 100 bytes are read, 101 are too large and give
  // no bytes at all. A missing parent folder counts as a missing file, while a folder bearing the
  // file's name exists but is unreadable.
  const Case cases[] = {
      {L"small.ini", SettingsFileState::kRead, bytes},
      {L"at-limit.ini", SettingsFileState::kRead, std::string(100, 'x')},
      {L"over-limit.ini", SettingsFileState::kTooLarge, ""},
      {L"missing.ini", SettingsFileState::kMissing, ""},
      {L"no-folder\\settings.ini", SettingsFileState::kMissing, ""},
      {L"folder.ini", SettingsFileState::kUnreadable, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    const FileBytes read = ReadSettingsFile(folder.File(c.name), 100);
    EXPECT_EQ(read.state, c.state);
    EXPECT_EQ(read.bytes, c.bytes);
  }
}

TEST(WriteFileAtomicallyTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  ScratchFolder folder;
  ASSERT_TRUE(folder);
  const std::wstring path = folder.File(L"settings.ini");
  ASSERT_TRUE(WriteFileAtomically(path, "first"));
  EXPECT_EQ(ReadRaw(path), "first");
  // Seven bytes with a zero in the middle: a writer that measured the text as a C string would
  // store just "se".
  ASSERT_TRUE(WriteFileAtomically(path, std::string("se\0cond", 7)));
  EXPECT_EQ(ReadRaw(path), std::string("se\0cond", 7));
  ASSERT_TRUE(WriteFileAtomically(path, ""));
  EXPECT_EQ(ReadRaw(path), "");
  // This also proves that the empty write left a file, since ReadRaw gives "" for a missing one
  // too.
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"settings.ini"});
}

TEST(WriteFileAtomicallyTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  ScratchFolder folder;
  ASSERT_TRUE(folder);
  // A folder where the file should be cannot be replaced by a file.
  ASSERT_TRUE(CreateDirectoryW(folder.File(L"settings.ini").c_str(), nullptr));
  EXPECT_FALSE(WriteFileAtomically(folder.File(L"settings.ini"), "new"));
  // Here the parent folder is missing; the listing below shows that it was not created along the
  // way.
  EXPECT_FALSE(WriteFileAtomically(folder.File(L"no-folder\\settings.ini"), "new"));
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"settings.ini"});
}

TEST(ChooseSettingsPathTest, BesideTheProgramWhenWritableElseTheRoamingFolder) {
  ScratchFolder program;
  ScratchFolder roaming;
  ASSERT_TRUE(program && roaming);
  int roaming_asked = 0;
  // Counts its calls, to show that the roaming folder is looked up only when the program's folder
  // will not do.
  const auto roaming_folder = [&] {
    ++roaming_asked;
    return roaming.Path();
  };

  EXPECT_EQ(ChooseSettingsPath(program.Path(), roaming_folder), program.File(L"settings.ini"));
  EXPECT_EQ(roaming_asked, 0);
  EXPECT_TRUE(program.Names().empty()) << "the probe leaves nothing behind";

  EXPECT_EQ(ChooseSettingsPath(program.File(L"gone"), roaming_folder),
            roaming.File(L"settings.ini"));
  EXPECT_EQ(ChooseSettingsPath(L"", roaming_folder), roaming.File(L"settings.ini"));
  // With neither folder to be had the path is empty, which callers must take as having no place
  // for the file.
  EXPECT_EQ(ChooseSettingsPath(program.File(L"gone"), [] { return std::wstring(); }), L"");
}

TEST(ChooseSettingsPathTest, TheSystemFoldersAreThere) {
  EXPECT_FALSE(ProgramFolder().empty());
  const std::wstring roaming = RoamingSettingsFolder();
  ASSERT_FALSE(roaming.empty());
  const DWORD attributes = GetFileAttributesW(roaming.c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST(SettingsStoreTest, SavingKeepsWhatThePlayerWroteAroundOurValues) {
  ScratchFolder folder;
  ASSERT_TRUE(folder);
  SettingsStore store(folder.File(L"settings.ini"));
  SettingsRead read = store.Load();
  // A missing file is the normal first start: defaults, and no note for the player.
  EXPECT_EQ(read.settings, Settings{});
  EXPECT_EQ(read.note, u"");

  Settings settings;
  settings.speed = 25;
  ASSERT_TRUE(store.Save(settings));
  const std::string saved = ReadRaw(store.Path());
  WriteRaw(store.Path(), "; mine\r\n" + saved + "[other]\r\nkeep=me\r\n");

  // The first store loaded before the edit, so a second one reads the edited text, as a new start
  // of the program would.
  SettingsStore again(store.Path());
  read = again.Load();
  EXPECT_EQ(read.settings.speed, 25);
  settings.speed = 26;
  ASSERT_TRUE(again.Save(settings));
  const std::string resaved = ReadRaw(store.Path());
  // rfind with position 0 tries the very start only, so this is a "starts with" check. It also
  // shows speed=25 replaced in place, not followed by a second speed line.
  EXPECT_EQ(resaved.rfind("; mine\r\n[marlovex]\r\nspeed=26\r\n", 0), 0u) << resaved;
  EXPECT_NE(resaved.find("[other]\r\nkeep=me\r\n"), std::string::npos) << resaved;
}

TEST(SettingsStoreTest, AFileTooLargeToReadIsKeptAsideBeforeTheFirstSave) {
  ScratchFolder folder;
  ASSERT_TRUE(folder);
  const std::wstring path = folder.File(L"settings.ini");
  // One byte over the limit, the smallest size that is refused.
  const std::string huge(kMaxSettingsFileSize + 1, ';');
  WriteRaw(path, huge);

  SettingsStore store(path);
  const SettingsRead read = store.Load();
  EXPECT_EQ(read.settings, Settings{});
  EXPECT_EQ(read.note, u"设置文件过大，已用默认值");
  ASSERT_TRUE(store.Save(Settings{}));
  EXPECT_EQ(ReadRaw(path + L".bad"), huge);
  // A new store reads the file just saved; the empty note shows that it is an ordinary settings
  // file again.
  EXPECT_EQ(SettingsStore(path).Load().note, u"");
}

}  // namespace
}  // namespace marlovex::win32
