/*
 * Exercises saving and loading the option file, through the calls that tell the user of a failure
 * and the quieter ones that just return a result. A save writes a 21-byte key record and then the
 * 21-byte working record, and a load checks the first and copies the second back. Most tests run
 * on an in-memory file system with scripted keys, then compare the working record, the stored
 * bytes, the beeps and the message line. The last group repeats the failures on real files, where
 * modes and directories matter.
 */
#include "settings/option_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/key.h"
#include "screens/option_file_messages.h"
#include "tests/settings/settings_fixture.h"

namespace torv::testing {
namespace {

const std::string kInvalid = "Invalid Option File TORVRIDX.OPT...";
const std::string kUnable = "Unable to Open TORVRIDX.OPT...";

// The column counts from 1, so column 23 puts the text at index 22. The text must fit before
// column 80, or the row grows longer and can no longer equal a screen row.
std::string LineWith(int column, const std::string& text) {
  std::string line(80, ' ');
  line.replace(column - 1, text.size(), text);
  return line;
}

// Starts from the defaults for width 132, while the tests reset the working record to those for
// width 80. The 16-bit value is stored low byte first: 0xE8 + 3 * 256 = 1000.
OptionRecord SampleRecord() {
  OptionRecord record = DefaultOptionRecord(132);
  record[0] = 255;
  record[1] = 'y';
  record[11] = 0xE8;  // FP 1000
  record[12] = 0x03;
  return record;
}

TEST(OptionFileTest, SaveThenLoadGivesTheRecordBack) {
  SettingsFixture f;
  f.options.working = SampleRecord();
  ASSERT_TRUE(SaveOptionFileTelling(f.session, f.options));

  // Indexing adds an empty entry if nothing was saved, so the size is asserted first; without
  // that, substr(21) on a short string would throw.
  const std::string& bytes = f.files.files()[kOptionFileName];
  ASSERT_EQ(bytes.size(), 42u);
  // The length of 9 is given because the NUL belongs to the key, and a string built from the bare
  // literal would stop before it.
  EXPECT_EQ(bytes.substr(0, 9), std::string("TORVRIDX\0", 9));
  EXPECT_EQ(bytes.substr(9, 12), std::string(12, '\0'));
  EXPECT_EQ(bytes.substr(21), RecordText(SampleRecord()));

  // Overwrites the working record, so that the comparison below depends on what the load brings
  // back.
  f.options.working = DefaultOptionRecord(80);
  EXPECT_TRUE(LoadOptionFileTelling(f.session, f.options));
  EXPECT_EQ(f.options.working, SampleRecord());
  EXPECT_EQ(f.console.beeps, 0);
}

// The filler after the key is 'x' here, not the NULs a save writes, and must not matter. The
// record bytes run from 0xF0 to 0xFF and on from 0xF0 to 0xF4, which shows that a load does not
// check option values.
TEST(OptionFileTest, LoadTakesTheSecondRecordAsItIsAndIgnoresWhatFollows) {
  SettingsFixture f;
  std::string record2;
  for (int i = 0; i < 21; ++i) record2.push_back(static_cast<char>(0xF0 + i % 16));
  f.files.files()[kOptionFileName] =
      std::string("TORVRIDX\0", 9) + std::string(12, 'x') + record2 + "more records";
  EXPECT_TRUE(LoadOptionFileTelling(f.session, f.options));
  EXPECT_EQ(RecordText(f.options.working), record2);
}

struct BadFileCase {
  const char* name;
  std::optional<std::string> bytes;  // nullopt: no file
};

// A file is valid only with the exact nine-byte key and a whole second record, so 41 of the 42
// bytes are too few. A missing file counts as invalid, not as one that cannot be opened.
TEST(OptionFileTest, InvalidFileShowsItsMessageAndChangesNothing) {
  const std::string good = OptionFileBytes(SampleRecord());
  std::string blank_ninth = good;
  blank_ninth[8] = ' ';
  const BadFileCase cases[] = {
      {"lower-case key", "torvridx" + good.substr(8)},
      {"blank ninth byte", blank_ninth},
      {"key record without an option record", good.substr(0, 21)},
      {"option record one byte short", good.substr(0, 41)},
      {"empty file", ""},
      {"no file", std::nullopt},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFixture f;
    // Without bytes the name is left out of the map altogether, so the count at the end can show
    // that a failed load creates no file.
    if (c.bytes) f.files.files()[kOptionFileName] = *c.bytes;
    f.options.working = DefaultOptionRecord(80);
    f.console.Press({keys::Char('x')});

    EXPECT_FALSE(LoadOptionFileTelling(f.session, f.options));

    EXPECT_EQ(f.options.working, DefaultOptionRecord(80));
    EXPECT_EQ(f.console.beeps, 1);
    EXPECT_EQ(f.console.KeysLeft(), 0u);                 // it waited for the key
    EXPECT_EQ(f.MessageLine(), LineWith(23, kInvalid));  // and the message stays
    EXPECT_EQ(f.files.files().count(kOptionFileName), c.bytes ? 1u : 0u);
  }
}

// The stored file is valid and differs from the working record. A load that got through would
// change the record, and a save that got through would change the file.
TEST(OptionFileTest, UnreadableOrUnwritableFileShowsUnableToOpenThenBlanksTheLine) {
  for (bool saving : {false, true}) {
    SCOPED_TRACE(saving ? "save" : "load");
    SettingsFixture f;
    f.files.files()[kOptionFileName] = OptionFileBytes(SampleRecord());
    f.files.failing()[kOptionFileName] = true;
    f.options.working = DefaultOptionRecord(80);
    f.console.Press({keys::Char(' ')});

    bool ok = saving ? SaveOptionFileTelling(f.session, f.options)
                     : LoadOptionFileTelling(f.session, f.options);

    EXPECT_FALSE(ok);
    EXPECT_EQ(f.options.working, DefaultOptionRecord(80));
    EXPECT_EQ(f.files.files()[kOptionFileName], OptionFileBytes(SampleRecord()));
    EXPECT_EQ(f.console.beeps, 1);
    EXPECT_EQ(f.console.KeysLeft(), 0u);
    EXPECT_EQ(f.MessageLine(), std::string(80, ' '));
  }
}

// An empty file alone would be invalid, as tested above. With the failure set as well, the failure
// to open decides the message.
TEST(OptionFileTest, UnableToOpenStandsFromColumn25UntilTheKey) {
  SettingsFixture f;
  f.files.files()[kOptionFileName] = "";
  f.files.failing()[kOptionFileName] = true;
  // No key: the wait throws while the message is on the line.
  EXPECT_THROW(LoadOptionFileTelling(f.session, f.options), ScriptUsedUp);
  EXPECT_EQ(f.MessageLine(), LineWith(25, kUnable));
}

// The reader only says what became of the file; start-up, which loads it first, tells nothing.
TEST(OptionFileTest, TheReaderSaysWhatFailedAndShowsNothing) {
  SettingsFixture f;
  // These eight bytes lack the ninth byte of the key, so the content is refused while the file can
  // still be read.
  f.files.files()[kOptionFileName] = "TORVRIDX";
  EXPECT_EQ(LoadOptionFile(f.files, f.options), OptionFileResult::kInvalid);
  f.files.failing()[kOptionFileName] = true;
  EXPECT_EQ(LoadOptionFile(f.files, f.options), OptionFileResult::kUnableToOpen);
  EXPECT_EQ(SaveOptionFile(f.files, f.options), OptionFileResult::kUnableToOpen);
  EXPECT_EQ(f.console.beeps, 0);
  EXPECT_EQ(f.MessageLine(), std::string(80, ' '));
}

// The real file system, in a folder of its own that becomes the current directory.
class RealOptionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's name over the six X's, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/torv-options-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    // Leaves the folder before deleting it, so that the process is not left in a current directory
    // that no longer exists.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::string FileBytes() {
    std::ifstream in(kOptionFileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Members are built in the order declared, so f_ must stay above session_, which is given its
  // console and suite.
  std::filesystem::path folder_, previous_;
  SettingsFixture f_;
  Session session_{f_.console, RealFileSystem(), f_.suite};
};

TEST_F(RealOptionFileTest, AWriteProtectedFileIsNotSavedOver) {
  f_.options.working = SampleRecord();
  ASSERT_TRUE(SaveOptionFileTelling(session_, f_.options));

  ASSERT_EQ(::chmod(kOptionFileName, 0444), 0);  // refused by its mode, for the superuser too
  f_.options.working = DefaultOptionRecord(80);
  f_.console.Press({keys::Char(' ')});
  EXPECT_FALSE(SaveOptionFileTelling(session_, f_.options));

  EXPECT_EQ(f_.console.beeps, 1);
  // One recorded wait in all: the first save succeeded without stopping for a key, and the refused
  // one stopped once.
  EXPECT_EQ(f_.console.messages_at_wait, std::vector<std::string>{LineWith(25, kUnable)});
  EXPECT_EQ(FileBytes(), OptionFileBytes(SampleRecord()));
  EXPECT_EQ(std::filesystem::status(kOptionFileName).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);
}

TEST_F(RealOptionFileTest, LoadNeverCreatesTheFile) {
  f_.console.Press({keys::Char(' ')});
  EXPECT_FALSE(LoadOptionFileTelling(session_, f_.options));
  EXPECT_EQ(f_.MessageLine(), LineWith(23, kInvalid));
  EXPECT_FALSE(std::filesystem::exists(kOptionFileName));
}

// Something of that name exists but cannot be read as a file, so this is a failure to open, not
// the invalid file that a missing name gives.
TEST_F(RealOptionFileTest, ADirectoryInPlaceOfTheFileCannotBeOpened) {
  std::filesystem::create_directory(kOptionFileName);
  f_.options.working = SampleRecord();
  f_.console.Press({keys::Char(' ')});
  EXPECT_FALSE(LoadOptionFileTelling(session_, f_.options));
  EXPECT_EQ(f_.options.working, SampleRecord());
  EXPECT_EQ(f_.console.beeps, 1);
  EXPECT_EQ(f_.MessageLine(), std::string(80, ' '));  // blanked after the key
}

}  // namespace
}  // namespace torv::testing
