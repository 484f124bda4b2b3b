// A report the assistant's own code writes, replayed by marlovex-cli's
// reader: the same verdicts as the assistant kept, and a clear one-line
// error for every file missing, cut short or foreign.
#include "cli/report_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "assistant/commands.h"
#include "assistant/kept_pictures.h"
#include "assistant/report.h"
#include "support/assistant_fixture.h"
#include "support/text_board.h"

namespace marlovex {
namespace {

namespace fs = std::filesystem;

class ReportReplayTest : public testing::AssistantTest {
 protected:
  ReportReplayTest() {
    // A folder of this run's own: another build's tests (the sanitizers',
    // another checkout's) may run this very test at the same time in the
    // same temporary folder. create_directory makes the folder only if no
    // one has it, so a name already taken is passed over.
    const std::string base = std::string("marlovex-replay-") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      dir_ = fs::temp_directory_path() / (base + std::to_string(random()));
      if (fs::create_directory(dir_)) break;
    }
    fs::create_directories(dir_ / "pictures");
  }
  ~ReportReplayTest() override { fs::remove_all(dir_); }

  void Write(const fs::path& path, std::string_view bytes) {
    // Binary mode keeps '\n' and picture bytes unchanged on Windows. The stream is a temporary, so
    // the file is closed when the statement ends and can be read or spoiled straight after.
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // A covered game's doubtful reads, saved as the assistant saves them. The
  // lines the assistant's own record of each set gives, as the replay
  // should print them.
  std::string SaveCoveredGameReport() {
    Read(FullBoard());
    snapshots.live->Deal(testing::BoardFromText({"AB", "A", "CD"}));
    OnHotkey(state, platform, testing::kF1);
    FireUntilStopped();
    Write(dir_ / "about.txt", AboutText(ReportFacts{"1.0", "10.0", 96, {}, 0, {}}));
    std::string expected;
    std::uint32_t number = 1;
    for (const KeptSet& set : state.kept.TakePending()) {
      for (const KeptFile& file : KeptSetFiles(set, number)) {
        Write(dir_ / "pictures" / file.name, file.bytes);
        if (file.name.ends_with("-read.txt")) {
          // "reason ...", "time ...", the read's and the look's lines, the
          // facts, and the decision the run logged.
          const std::string stem = file.name.substr(0, file.name.size() - 4);
          for (const std::string_view head : {"\nread ", "\nlook ", "\ndecide "}) {
            const std::size_t at = file.bytes.find(head) + 1;
            expected += stem + ": " + file.bytes.substr(at, file.bytes.find('\n', at) + 1 - at);
          }
        }
      }
      ++number;
    }
    return expected;
  }

  fs::path dir_;
};

TEST_F(ReportReplayTest, PrintsTheVerdictsTheAssistantKept) {
  const std::string expected = SaveCoveredGameReport();
  // Without this, a run that kept nothing would pass, as an empty replay equals an empty
  // expectation.
  ASSERT_NE(expected, "");
  const cli::ReplayResult replay = cli::ReplayReport(dir_.string());
  EXPECT_EQ(replay.error, "");
  EXPECT_EQ(replay.lines, expected);
  // The expected text comes from the saved files themselves, so these literal lines pin the
  // verdicts apart from it.
  EXPECT_NE(replay.lines.find(
                "000001-doubtful-read: read tiles=5 kinds=4 plausible=0 "
                "doubts=odd-kind-count\n"
                "000001-doubtful-read: look changed as-model=1 pending=0 drawn=0 changed=208\n"),
            std::string::npos)
      << replay.lines;
}

TEST_F(ReportReplayTest, AFileMissingCutShortOrForeignIsOneErrorNamingIt) {
  SaveCoveredGameReport();
  const fs::path pictures = dir_ / "pictures";
  const auto cut = [](const fs::path& path, std::size_t keep) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The bytes are already in memory and the reader is closed, because trunc empties the file on
    // opening. The min keeps a `keep` larger than the file from reading past the buffer.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(std::min(keep, bytes.size())));
  };
  struct Case {
    std::string name;
    // Runs in the loop after each fresh save, not while the table is built, so the files it
    // touches exist by then.
    std::function<void()> spoil;
    std::string error_starts;  // after the folder
    std::string error_has;
  };
  const std::string set = "pictures/000002-doubtful-read";
  const Case cases[] = {
      {"no about.txt", [&] { fs::remove(dir_ / "about.txt"); }, "/about.txt: ", "no such file"},
      {"a foreign about.txt", [&] { Write(dir_ / "about.txt", "[marlovex]\nspeed=3\n"); },
       "/about.txt: ", "not a marlovex report"},
      {"the model's types missing",
       [&] { fs::remove(pictures / "000002-doubtful-read-model.txt"); },
       "/" + set + "-model.txt: ", "no such file"},
      {"the capture cut short", [&] { cut(pictures / "000002-doubtful-read.bmp", 4000); },
       "/" + set + ".bmp: ", ""},
      {"the model's picture cut inside its header",
       [&] { cut(pictures / "000002-doubtful-read-model.bmp", 20); },
       "/" + set + "-model.bmp: ", ""},
      {"a blank that is a whole window",
       [&] {
         // Removed first: MinGW's copy_file refuses to overwrite whatever
         // the options say.
         fs::remove(pictures / "000002-doubtful-read-blank.bmp");
         fs::copy_file(pictures / "000002-doubtful-read.bmp",
                       pictures / "000002-doubtful-read-blank.bmp");
       },
       "/" + set + "-blank.bmp: ", ""},
      {"types that are not a grid",
       [&] { Write(pictures / "000002-doubtful-read-model.txt", "1 2 3\n"); },
       "/" + set + "-model.txt", ""},
      {"no pictures folder", [&] { fs::remove_all(pictures); }, "/pictures: ", "cannot list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a whole report, so one case's damage, such as the removed pictures
    // folder, cannot cause the next one's error.
    fs::remove_all(dir_);
    fs::create_directories(pictures);
    state = AssistantState{};
    // The fresh state has lost its hotkey ids, and the save presses kF1 through OnHotkey.
    state.hotkeys = HotkeyIds{testing::kF1, testing::kF2, testing::kHome, testing::kF3};
    SaveCoveredGameReport();
    c.spoil();
    const cli::ReplayResult replay = cli::ReplayReport(dir_.string());
    // Set 000001 is left intact in the cases that spoil set 000002, yet none of its lines may come
    // out beside an error.
    EXPECT_EQ(replay.lines, "");
    EXPECT_TRUE(replay.error.starts_with(dir_.string() + c.error_starts)) << replay.error;
    EXPECT_NE(replay.error.find(c.error_has), std::string::npos) << replay.error;
    EXPECT_EQ(replay.error.find('\n'), std::string::npos) << replay.error;
  }
}

}  // namespace
}  // namespace marlovex
