// The common ground of the F5 task's tests: a session on a scripted console over a memory file
// system that holds a database from the database writer, the option record, and the report as
// it was written.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "index/print_index.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "settings/index_options.h"
#include "shell/session.h"
#include "tools/dbwriter/database_writer.h"

namespace torv::testing {

struct ScriptUsedUp : std::runtime_error {
  ScriptUsedUp() : std::runtime_error("the task waited for a key after the last one") {}
};

// Keys for the waits come from a queue; a wait with none left throws, so a test that would hang
// fails instead. A key can be set to be found by the n-th test of the keyboard without waiting.
// Every wait records the message line, so a test can tell which question was asked.
class PrintConsole : public Console {
 public:
  Screen& screen() override { return screen_; }
  void Refresh() override {}
  Key WaitKey() override {
    questions_.push_back(Row(25));
    if (keys_.empty()) throw ScriptUsedUp();
    Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::optional<Key> PollKey() override {
    ++polls_;
    if (pending_ && polls_ == pending_at_) return std::exchange(pending_, std::nullopt);
    return std::nullopt;
  }
  void Beep(int, int) override {}

  void Press(std::initializer_list<Key> keys) { keys_.insert(keys_.end(), keys); }
  void Type(std::string_view text) {
    for (char c : text) keys_.push_back(Key{static_cast<unsigned char>(c), false});
  }
  void KeyAtPoll(int poll, Key key) {
    pending_ = key;
    pending_at_ = poll;
  }
  size_t KeysLeft() const { return keys_.size(); }
  int polls() const { return polls_; }
  const std::vector<std::string>& questions() const { return questions_; }
  std::string Row(int row) const {
    std::string text;
    for (int column = 1; column <= kScreenColumns; ++column) {
      text.push_back(static_cast<char>(screen_.At(row, column).ch));
    }
    return text;
  }

 private:
  Screen screen_;
  std::deque<Key> keys_;
  std::optional<Key> pending_;
  int pending_at_ = 0;
  int polls_ = 0;
  std::vector<std::string> questions_;
};

inline constexpr Key kEnter{13, false};
inline constexpr Key kEsc{27, false};

inline SuiteState PrintSuiteState() {
  SuiteState suite;
  suite.BeepFrequency = 800;
  suite.BeepDuration = 2;
  suite.BoxChars = "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC";
  suite.ColorFg = {7, 7, 2, 3, 4, 12, 14, 11, 0, 15, 8, 15};
  suite.ColorBg = {0, 1, 0, 0, 0, 1, 1, 1, 7, 3, 1, 1};
  // Lines end with a line feed alone (added for files); pages with a form feed.
  suite.PrinterParams = {std::string("\x01\x00\x50\x42", 4), "", "", "", "\f", ""};
  suite.FileNames.assign(15, std::string(14, ' '));
  suite.ProgramOptions.assign(5, "");
  return suite;
}

class PrintFixture : public ::testing::Test {
 protected:
  PrintFixture() : session(console, files, suite) {
    suite = PrintSuiteState();
    session.fwidth = 80;
    session.flength = 66;
    options.working = DefaultOptionRecord(80);
    dbwriter::SetFileNames(suite);
    suite.FileNames[slot::kPrinterDestination] = "PRINTER.OUT   ";
    suite.FileNames[slot::kReportFile] = "INDEX.TXT     ";
  }

  void Flag(int position, bool on) { options.working[position - 1] = on ? 'Y' : 'N'; }
  void Byte(int position, int value) {
    options.working[position - 1] = static_cast<uint8_t>(value);
  }
  void Int16(int position, int value) { StoreRecordInt16(options.working, position, value); }

  // Writes the database's files and runs the task.
  EntryPoint Print() {
    dbwriter::AddToMemory(files, dbwriter::Encode(db));
    return PrintIndex(session, options, report_info);
  }
  std::string Written(const std::string& name) {
    auto found = files.files().find(name);
    return found == files.files().end() ? std::string() : found->second;
  }

  PrintConsole console;
  MemoryFileSystem files;
  SuiteState suite;
  Session session;
  OptionState options;
  ReportInfo report_info;
  dbwriter::Database db;
};

// Golden files live in tests/index/golden. With TORV_UPDATE_GOLDEN=1 in the environment the
// test writes the file instead of comparing, to be checked by eye before it is committed.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
  std::string path = std::string(TORV_SOURCE_DIR) + "/tests/index/golden/" + name;
  const char* update = std::getenv("TORV_UPDATE_GOLDEN");
  if (update != nullptr && std::string_view(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << "differs from " << path;
}

// The report split at its form feeds (the text after the last one is the last element).
inline std::vector<std::string> Pages(const std::string& report) {
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t feed; (feed = report.find('\f', start)) != std::string::npos; start = feed + 1) {
    pages.push_back(report.substr(start, feed + 1 - start));
  }
  pages.push_back(report.substr(start));
  return pages;
}

}  // namespace torv::testing
