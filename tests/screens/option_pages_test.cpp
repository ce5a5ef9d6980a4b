#include "screens/option_pages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/drawing.h"
#include "screens/option_page_tables.h"
#include "screens/option_value_text.h"
#include "tests/settings/settings_fixture.h"

namespace torv::testing {
namespace {

namespace pos = option_position;

TEST(OptionPageTablesTest, LabelsKeepTheirInnerBlanks) {
  const std::vector<std::vector<size_t>> lengths = {
      {18, 30, 30, 30, 30, 30, 30}, {29, 29, 29, 29, 17}, {18, 13, 14, 30, 30, 30, 30}};
  for (int page = 1; page <= kOptionPageCount; ++page) {
    SCOPED_TRACE(page);
    std::vector<size_t> got;
    for (const FormItem& item : OptionPageTable(page).labels) got.push_back(item.text.size());
    EXPECT_EQ(got, lengths[page - 1]);
  }
}

TEST(OptionPageTablesTest, FieldsBindEveryRecordPositionOnceWithTheirWidths) {
  std::vector<int> covered;
  for (int page = 1; page <= kOptionPageCount; ++page) {
    const OptionPage& table = OptionPageTable(page);
    ASSERT_EQ(table.fields.size(), table.bindings.size());
    for (size_t i = 0; i < table.fields.size(); ++i) {
      const OptionBinding& binding = table.bindings[i];
      size_t width = table.fields[i].text.size();
      size_t expected_width = binding.encoding == OptionEncoding::kCharacter ? 1
                              : binding.position == pos::kFP                 ? 4
                              : binding.position == pos::kPW                 ? 3
                                                                             : 2;
      EXPECT_EQ(width, expected_width) << "position " << binding.position;
      covered.push_back(binding.position);
      if (binding.encoding == OptionEncoding::kInt16) covered.push_back(binding.position + 1);
    }
  }
  std::vector<int> all;
  for (int p = 1; p <= kOptionRecordLength; ++p) all.push_back(p);
  EXPECT_EQ(covered, all);
}

constexpr OptionBinding kNW{pos::kNW, OptionEncoding::kByte};
constexpr OptionBinding kFP{pos::kFP, OptionEncoding::kInt16};
constexpr OptionBinding kPW{pos::kPW, OptionEncoding::kInt16};
constexpr OptionBinding kID{pos::kID, OptionEncoding::kCharacter};

struct ShowCase {
  OptionBinding binding;
  int64_t value;  // a byte, a 16-bit integer or a character
  size_t width;
  std::string shown;
};

void Put(OptionRecord& record, const OptionBinding& binding, int64_t value) {
  if (binding.encoding == OptionEncoding::kInt16) {
    StoreRecordInt16(record, binding.position, value);
  } else {
    record[binding.position - 1] = static_cast<uint8_t>(value);
  }
}

TEST(OptionValueTextTest, NumbersRightAlignedAndTooWideAsAsterisks) {
  const ShowCase cases[] = {
      {kNW, 40, 2, "40"},    {kNW, 5, 2, " 5"},      {kNW, 0, 2, " 0"},       {kNW, 255, 2, "**"},
      {kFP, 40, 4, "  40"},  {kFP, -999, 4, "-999"}, {kFP, 12345, 4, "****"}, {kPW, 132, 3, "132"},
      {kPW, 1000, 3, "***"}, {kID, 'Y', 1, "Y"},
  };
  for (const ShowCase& c : cases) {
    OptionRecord record = DefaultOptionRecord(80);
    Put(record, c.binding, c.value);
    EXPECT_EQ(OptionValueText(record, c.binding, c.width), c.shown) << c.value;
  }
}

struct StoreCase {
  OptionBinding binding;
  int64_t before;
  std::string typed;
  bool stored;
  int64_t after;
};

int64_t Get(const OptionRecord& record, const OptionBinding& binding) {
  if (binding.encoding == OptionEncoding::kInt16) return RecordInt16(record, binding.position);
  return record[binding.position - 1];
}

TEST(OptionValueTextTest, StoringTypedText) {
  const StoreCase cases[] = {
      {kNW, 40, "5 ", true, 5},   // a blank after the digit is skipped
      {kNW, 40, "2.5", true, 2},  // half to even
      {kNW, 40, "-0", true, 0},          {kNW, 40, "-3", false, 40},  // no one-byte form: refused
      {kNW, 255, "**", true, 255},                                    // untouched wide value
      {kNW, 255, "3*", true, 3},         {kFP, 0, "  40", true, 40},  {kFP, 0, "-999", true, -999},
      {kFP, 0, "99999", true, 32767},  // clamped into 16 bits
      {kFP, 12345, "****", true, 12345}, {kPW, 80, "132", true, 132}, {kID, 'N', "X", true, 'X'},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.typed);
    OptionRecord record = DefaultOptionRecord(80);
    Put(record, c.binding, c.before);
    OptionRecord others = record;
    EXPECT_EQ(StoreOptionText(record, c.binding, c.typed), c.stored);
    EXPECT_EQ(Get(record, c.binding), c.after);
    Put(others, c.binding, c.after);
    EXPECT_EQ(record, others);  // no other position changed
  }
}

// The option box on a session: page 1 drawn as the main screen draws it.
struct PagesFixture : SettingsFixture {
  PagesFixture() {
    InitIndexOptions(session.files, session.suite, session.fwidth,
                     options);  // no option file: the defaults
    session.LastFunctionKey = keys::kF4;
    ShowOptionPage(session, options, pages);
  }
  std::string Row(int row) const { return console.Row(row, 44, 78); }
  OptionPageState pages;
};

// A negative number in a one-byte field: a beep, the stored value back in the field, the key not
// acted upon, and editing again in that field.
struct RefusalCase {
  const char* name;
  void (*script)(ScriptedConsole&);
  int position;
};

TEST(OptionPagesTest, NegativeByteIsRefusedAndEditedAgain) {
  const RefusalCase cases[] = {
      {"NW on page 1",
       [](ScriptedConsole& c) {
         c.Type("-3");  // fills the field and moves on
         c.Press({keys::Scan(keys::kPgDn)});
         c.Type(" 7");
         c.Press({keys::Scan(keys::kF1)});
       },
       pos::kNW},
      {"IMG on page 3",
       [](ScriptedConsole& c) {
         c.Press({keys::Scan(keys::kPgUp), keys::Char(keys::kTab)});
         c.Type("-1");
         c.Press({keys::Scan(keys::kF1)});
         c.Type(" 7");
         c.Press({keys::Scan(keys::kPgDn), keys::Scan(keys::kF1)});
       },
       pos::kIMG},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    PagesFixture f;
    c.script(f.console);

    EXPECT_EQ(EditIndexOptions(f.session, f.options, f.pages), std::nullopt) << "no save or load";

    EXPECT_EQ(f.console.beeps, 1);
    EXPECT_EQ(f.options.working[c.position - 1], 7);
    EXPECT_EQ(f.SharedCopy()[c.position - 1], 7);
    EXPECT_EQ(f.console.KeysLeft(), 0u);
  }
}

// The main screen writes the first page number into the working record only. Esc drops what was
// typed but must keep that number: going back to the shared copy's 0 would start the index at
// page 0 instead of after the report's last page.
TEST(OptionPagesTest, EscKeepsTheFirstPageNumberThatTheMainScreenSet) {
  PagesFixture f;
  StoreRecordInt16(f.options.working, pos::kFP, 37);
  f.console.Type("33");  // NW, dropped by the Esc below
  f.console.Press({keys::Scan(keys::kPgDn), keys::Char(keys::kEsc)});

  EditIndexOptions(f.session, f.options, f.pages);
  ApplyIndexOptions(f.options);

  EXPECT_EQ(f.options.decoded.FP, 37);
  EXPECT_EQ(f.options.decoded.NW, 40);
  EXPECT_EQ(f.SharedCopy(), RecordText(DefaultOptionRecord(80))) << "Esc never writes it";
}

// Values too wide for their fields (from an option file or the REFERENCE file) show as
// asterisks and stay as they are while the user only pages through.
TEST(OptionPagesTest, WideValuesSurvivePagingUntouched) {
  PagesFixture f;
  f.options.working[pos::kIMG - 1] = 255;
  StoreRecordInt16(f.options.working, pos::kFP, 12345);
  StoreRecordInt16(f.options.working, pos::kPW, -100);
  const OptionRecord wide = f.options.working;
  CopyWorkingToShared(f.session.suite, f.options);
  f.console.Press({keys::Scan(keys::kPgUp), keys::Scan(keys::kPgUp)});
  f.console.Press({keys::Scan(keys::kPgUp), keys::Scan(keys::kF1)});

  EditIndexOptions(f.session, f.options, f.pages);

  EXPECT_EQ(f.options.working, wide);
  EXPECT_EQ(f.SharedCopy(), RecordText(wide));
  EXPECT_EQ(f.console.beeps, 0);
}

TEST(OptionPagesTest, WideValuesShowAsAsterisks) {
  PagesFixture f;
  f.options.working[pos::kIMG - 1] = 255;
  StoreRecordInt16(f.options.working, pos::kPW, -100);
  f.pages.wanted = 3;
  ShowOptionPage(f.session, f.options, f.pages);
  EXPECT_EQ(f.console.Row(16, 45, 47), "***");
  EXPECT_EQ(f.console.Row(17, 46, 47), "**");
  EXPECT_EQ(f.console.Row(18, 46, 47), " 0");
}

TEST(OptionPagesTest, FileMenuAsksAgainQuietlyAfterAnUnknownKeyAndAfterAFailedLoad) {
  PagesFixture f;
  f.console.Press({keys::Scan(keys::kF2), keys::Char('x'), keys::Char('2'), keys::Char(' '),
                   keys::Char(keys::kEsc), keys::Char(keys::kEsc)});

  EXPECT_EQ(EditIndexOptions(f.session, f.options, f.pages), false) << "the failed load";

  EXPECT_EQ(f.console.beeps, 1);  // the missing file; an unknown key only asks again
  EXPECT_EQ(f.console.KeysLeft(), 0u);
  EXPECT_EQ(f.MessageLine(), std::string(80, ' '));
  EXPECT_EQ(f.options.working, DefaultOptionRecord(80));
}

// The main screen takes the outcome of the task's last save or load as the success flag, so the
// task hands it back: a menu left without one changes nothing, and a later one decides.
TEST(OptionPagesTest, TheTaskReturnsTheOutcomeOfItsLastSaveOrLoad) {
  const Key f1 = keys::Scan(keys::kF1), f2 = keys::Scan(keys::kF2), esc = keys::Char(keys::kEsc);
  const Key save = keys::Char('1'), load = keys::Char('2'), any = keys::Char(' ');
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::optional<bool> outcome;
  };
  const Case cases[] = {
      {"no file menu", {f1}, std::nullopt},
      {"a file menu left with Esc", {f2, esc, f1}, std::nullopt},
      {"a save", {f2, save, f1}, true},
      {"a failed load, then Esc", {f2, load, any, esc, esc}, false},
      {"a failed load, then a save in the same menu", {f2, load, any, save, f1}, true},
      {"a failed load, then a save in the next menu", {f2, load, any, esc, f2, save, esc}, true},
      {"a save, then a menu left with Esc", {f2, save, f2, esc, f1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PagesFixture f;
    f.console.Press(c.keys);
    EXPECT_EQ(EditIndexOptions(f.session, f.options, f.pages), c.outcome);
    EXPECT_EQ(f.console.KeysLeft(), 0u);
  }
}

}  // namespace
}  // namespace torv::testing
