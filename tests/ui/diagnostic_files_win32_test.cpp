// What is kept on disk for a report, on a real file system: the log and
// its older file, the sets of pictures within their bounds, and the
// report's folder with everything in it.
#include "ui/diagnostic_files_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "assistant/commands.h"
#include "image/image.h"

namespace marlovex::win32 {
namespace {

namespace fs = std::filesystem;

// Each test works in a temporary folder of its own holding a settings.ini, because DiagnosticFiles
// puts its log beside the settings file it is given. The process id and tick count in the name
// keep simultaneous runs apart.
class DiagnosticFilesTest : public ::testing::Test {
 protected:
  DiagnosticFilesTest() {
    folder_ = fs::temp_directory_path() /
              ("marlovex-diagnostics-" + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(GetTickCount64()));
    fs::create_directories(folder_);
    settings_ = (folder_ / "settings.ini").wstring();
    // Binary mode writes \r\n as it stands; text mode on Windows would make it \r\r\n, and the
    // comparison with the report's copy would fail.
    std::ofstream(folder_ / "settings.ini", std::ios::binary) << "[marlovex]\r\nspeed=20\r\n";
  }
  ~DiagnosticFilesTest() override {
    // With an error code, a file that cannot be deleted does not throw out of the destructor,
    // which would end the test program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Direct entries only, folders included, which is why a report's pictures folder shows up as one
  // name.
  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  // Fills in only the capture, and the same way on every call, so a later call can serve as the
  // expected value.
  static KeptSet ASet() {
    KeptSet set;
    Image capture;
    capture.Create(800, 600, 24);
    set.capture = std::move(capture).Serialize();
    return set;
  }

  fs::path folder_;
  std::wstring settings_;
};

TEST_F(DiagnosticFilesTest, TheLogRollsOverIntoItsOlderFileBesideTheSettings) {
  DiagnosticFiles files(settings_);
  ASSERT_TRUE(files.Available());
  EXPECT_EQ(files.Log().Path(), (folder_ / "marlovex.log").wstring());
  AssistantState state;
  LogLine line;
  line.Word("look").Word("same");
  for (int i = 0; i < 3; ++i) {
    // Word appends to the same line, so each one grows: 14 bytes, then 16, which make exactly 30;
    // the third, of 18, starts a new file.
    state.log.Add(i, line.Word("x"));
    ASSERT_TRUE(state.log.Flush(files.Log(), 30));
  }
  // 30 bytes hold the first two lines, not the third.
  EXPECT_EQ(Read(folder_ / "marlovex.log.1"), "0 look same x\n1 look same x x\n");
  EXPECT_EQ(Read(folder_ / "marlovex.log"), "2 look same x x x\n");
}

TEST_F(DiagnosticFilesTest, OnlyTheNewestSetsOfPicturesStay) {
  DiagnosticFiles files(settings_);
  AssistantState state;
  // Two sets beyond the limit, flushed one at a time, so the earliest must leave the disk.
  for (std::size_t i = 0; i < kKeptSetLimit + 2; ++i) {
    state.kept.Keep(ASet());
    files.Flush(state);
  }
  const std::set<std::string> names = Names(files.PicturesFolder());
  EXPECT_EQ(names.size(), 5 * kKeptSetLimit);
  EXPECT_EQ(names.count("000001-doubtful-read.bmp"), 0u);
  EXPECT_EQ(names.count("000006-doubtful-read.bmp"), 1u);
  EXPECT_EQ(Read(fs::path(files.PicturesFolder()) / "000006-doubtful-read.bmp"), ASet().capture);
}

TEST_F(DiagnosticFilesTest, AReportHoldsTheLogThePicturesTheSettingsAndWhatRanWhere) {
  DiagnosticFiles files(settings_);
  AssistantState state;
  LogLine line;
  line.Word("key").Word("read-board");
  // The test flushes neither the log nor the pictures, so SaveReport has to write what is still
  // only in memory.
  state.log.Add(5, line);
  state.kept.Keep(ASet());
  // The one-digit second checks the padding: 1 must appear as 01 in the folder name and in
  // about.txt.
  ReportFacts facts{"9.8.7", "10.0.19045", 120, {2026, 12, 13, 23, 20, 1}, 777, {}};
  const std::wstring report = files.SaveReport(state, facts, settings_);
  ASSERT_EQ(report, (folder_ / "marlovex-report-20261213-232001").wstring());
  EXPECT_EQ(Names(report),
            (std::set<std::string>{"about.txt", "marlovex.log", "pictures", "settings.ini"}));
  EXPECT_EQ(Read(fs::path(report) / "about.txt"),
            "marlovex report 1\nversion 9.8.7\nwindows 10.0.19045\ndpi 120\n"
            "time 2026-12-13 23:20:01\nclock 777\n");
  EXPECT_EQ(Read(fs::path(report) / "marlovex.log"), "5 key read-board\n");
  EXPECT_EQ(Read(fs::path(report) / "settings.ini"), "[marlovex]\r\nspeed=20\r\n");
  EXPECT_EQ(Names(fs::path(report) / "pictures").size(), 5u);
  // A second report in the same second does not overwrite the first.
  EXPECT_EQ(files.SaveReport(state, facts, settings_), report + L"-2");
}

TEST_F(DiagnosticFilesTest, WithoutASettingsFileNothingIsKept) {
  DiagnosticFiles files(L"");
  EXPECT_FALSE(files.Available());
  AssistantState state;
  // An empty path back means no report was made.
  EXPECT_EQ(files.SaveReport(state, ReportFacts{}, L""), L"");
}

}  // namespace
}  // namespace marlovex::win32
