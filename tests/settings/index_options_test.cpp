/*
 * Checks the option record from its default bytes, through decoding, to the choice of the record
 * used at start-up. The decoding tests fill options.working, call ApplyIndexOptions and only then
 * read options.decoded, because decoded values follow the record only through that call. Positions
 * count from 1 while the record is indexed from 0, so position p is byte p - 1. The start-up test
 * builds a new SettingsFixture for each case and compares both the working record and the shared
 * copy.
 */
#include "settings/index_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/option_file.h"
#include "tests/settings/settings_fixture.h"

namespace torv::testing {
namespace {

namespace pos = option_position;

TEST(OptionRecordTest, DefaultsByteForByte) {
  // The literal is split because a hex escape takes in all hex digits that follow, so "2113" would
  // join the last \x00. The explicit length 21 keeps the zero bytes. 0x28 is 40, and 0x84 is the
  // width 132 passed in.
  const std::string expected(
      "\x28NNYYYYYNY1\x00\x00\x84\x00\x08\x00"
      "2113",
      21);
  EXPECT_EQ(RecordText(DefaultOptionRecord(132)), expected);
}

TEST(OptionRecordTest, DefaultsDecode) {
  OptionState options;
  options.working = DefaultOptionRecord(80);
  ApplyIndexOptions(options);
  const DecodedOptions& d = options.decoded;
  EXPECT_EQ(d.NW, 40);
  EXPECT_EQ((std::array{d.ID, d.SX, d.BD, d.DD, d.RL, d.PN, d.SF, d.SC, d.OY, d.RR}),
            (std::array{false, false, true, true, true, true, true, false, true, false}));
  EXPECT_EQ(d.FP, 0);
  EXPECT_EQ(d.PW, 80);
  EXPECT_EQ(d.IMG, 8);
  EXPECT_EQ(d.OMG, 0);
  // The record holds these as the characters "2113", so each must come out as its digit's value,
  // not its character code.
  EXPECT_EQ((std::array{d.BT, d.BH, d.BF, d.BB}), (std::array{2, 1, 1, 3}));
}

// One byte of the default record changed, and the decoded value it gives.
struct DecodeCase {
  int position;
  uint8_t byte;
  // A case sets one of these two member pointers and leaves the other null. The test reads count
  // whenever flag is null, so a case with neither would dereference a null member pointer.
  int DecodedOptions::*count = nullptr;
  bool DecodedOptions::*flag = nullptr;
  int expected;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, DecodesOneBytePosition) {
  const DecodeCase& c = GetParam();
  OptionState options;
  options.working = DefaultOptionRecord(80);
  options.working[c.position - 1] = c.byte;
  ApplyIndexOptions(options);
  if (c.flag) {
    EXPECT_EQ(options.decoded.*c.flag, c.expected != 0);
  } else {
    EXPECT_EQ(options.decoded.*c.count, c.expected);
  }
}

using D = DecodedOptions;
INSTANTIATE_TEST_SUITE_P(Positions, DecodeTest,
                         ::testing::Values(
                             // Flags are yes only for a capital "Y".
                             DecodeCase{pos::kID, 'Y', nullptr, &D::ID, 1},
                             DecodeCase{pos::kBD, 'y', nullptr, &D::BD, 0},
                             DecodeCase{pos::kSC, 'Y', nullptr, &D::SC, 1},
                             DecodeCase{pos::kOY, 'X', nullptr, &D::OY, 0},
                             DecodeCase{pos::kPN, ' ', nullptr, &D::PN, 0},
                             // "2" is civil rules, anything else common rules.
                             DecodeCase{pos::kRR, '2', nullptr, &D::RR, 1},
                             DecodeCase{pos::kRR, '3', nullptr, &D::RR, 0},
                             DecodeCase{pos::kRR, '1', nullptr, &D::RR, 0},
                             // Blank-line counts: the digit's value, 0 for anything else.
                             DecodeCase{pos::kBT, '7', &D::BT, nullptr, 7},
                             DecodeCase{pos::kBH, '9', &D::BH, nullptr, 9},
                             DecodeCase{pos::kBF, ' ', &D::BF, nullptr, 0},
                             DecodeCase{pos::kBB, '-', &D::BB, nullptr, 0},
                             DecodeCase{pos::kBT, '.', &D::BT, nullptr, 0},
                             DecodeCase{pos::kBB, 'A', &D::BB, nullptr, 0},
                             // Byte values are taken whole.
                             DecodeCase{pos::kNW, 255, &D::NW, nullptr, 255},
                             DecodeCase{pos::kIMG, 200, &D::IMG, nullptr, 200},
                             DecodeCase{pos::kOMG, 0, &D::OMG, nullptr, 0}));

TEST(OptionRecordTest, PageNumbersAreSignedLittleEndian) {
  OptionState options;
  options.working = DefaultOptionRecord(80);
  // Low byte first: 0x10 + 0x27 * 256 = 16 + 9984 = 10000. Two 0xFF bytes give -1 and not 65535,
  // as the top bit is the sign.
  options.working[pos::kFP - 1] = 0x10;
  options.working[pos::kFP] = 0x27;
  options.working[pos::kPW - 1] = 0xFF;
  options.working[pos::kPW] = 0xFF;
  ApplyIndexOptions(options);
  EXPECT_EQ(options.decoded.FP, 10000);
  EXPECT_EQ(options.decoded.PW, -1);
}

TEST(OptionRecordTest, StoringAPageNumberClampsAndStaysInsideTheRecord) {
  OptionRecord record = DefaultOptionRecord(80);
  // 40000 is held at the 16-bit maximum; wrapping would have turned it into -25536.
  StoreRecordInt16(record, pos::kFP, 40000);
  EXPECT_EQ(RecordInt16(record, pos::kFP), 32767);
  StoreRecordInt16(record, pos::kFP, -40000);
  EXPECT_EQ(RecordInt16(record, pos::kFP), -32768);
  OptionRecord before = record;
  StoreRecordInt16(record, kOptionRecordLength, 1);  // its second byte would be outside
  StoreRecordInt16(record, 0, 1);
  EXPECT_EQ(record, before);
  // The last byte is the character 3, so a result of 0 shows that a value half outside the record
  // is not read in part.
  EXPECT_EQ(RecordInt16(record, kOptionRecordLength), 0);
}

TEST(OptionRecordTest, DecodingAgainAfterTheWidthCheckGivesTheRecordsWidths) {
  OptionState options;
  options.working = DefaultOptionRecord(80);
  ApplyIndexOptions(options);
  // These changes touch only decoded. The working record still says 40 and 80, so the next
  // decoding undoes them, and a width check has to run after it.
  options.decoded.NW = 57;  // the width check widens the name and may enlarge the page
  options.decoded.PW = 132;
  ApplyIndexOptions(options);
  EXPECT_EQ(options.decoded.NW, 40);
  EXPECT_EQ(options.decoded.PW, 80);
}

// Start-up: which record wins between the shared copy and the option file.
struct StartCase {
  const char* name;
  std::optional<std::string> shared;  // nullopt: ProgramOptions has no slot 4
  std::optional<std::string> file;    // nullopt: no option file
  std::string expected;
};

// Byte 0 decodes to NW, which is 40 by default, so Record(40) is the default record and Record(12)
// can be told from it.
std::string Record(uint8_t nw) {
  OptionRecord record = DefaultOptionRecord(80);
  record[0] = nw;
  return RecordText(record);
}

TEST(InitIndexOptionsTest, SharedCopyOrDefaultsOrOptionFile) {
  // Width 99 differs from the fixture's 80, which shows when the record came from the file.
  const std::string saved = OptionFileBytes(DefaultOptionRecord(99));
  const StartCase cases[] = {
      {"21-byte shared copy wins over the file", Record(12), saved, Record(12)},
      {"blank shared copy, no file: defaults", "", std::nullopt, Record(40)},
      {"no slot 4, no file: defaults", std::nullopt, std::nullopt, Record(40)},
      {"blank shared copy: the file's record", "", saved, RecordText(DefaultOptionRecord(99))},
      {"shared copy of another length counts as blank", "ABC", saved,
       RecordText(DefaultOptionRecord(99))},
      {"invalid file: defaults", "", "torvridx" + saved.substr(8), Record(40)},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFixture f;
    if (c.shared) {
      f.suite.ProgramOptions[kIndexOptionsSlot] = *c.shared;
    } else {
      // Three entries leave slot 4 outside the array, so InitIndexOptions has to lengthen it
      // before storing the shared copy.
      f.suite.ProgramOptions.resize(3);
    }
    if (c.file) f.files.files()[kOptionFileName] = *c.file;

    InitIndexOptions(f.session.files, f.session.suite, f.session.fwidth, f.options);

    EXPECT_EQ(RecordText(f.options.working), c.expected);
    // Fatal, because SharedCopy indexes the slot directly.
    ASSERT_GE(f.suite.ProgramOptions.size(), 5u);
    EXPECT_EQ(f.SharedCopy(), c.expected);
    // Even the invalid file is passed over silently, with no beep and an empty message line.
    EXPECT_EQ(f.console.beeps, 0);
    EXPECT_EQ(f.MessageLine(), std::string(80, ' '));
  }
}

}  // namespace
}  // namespace torv::testing
