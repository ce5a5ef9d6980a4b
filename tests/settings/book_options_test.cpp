/*
 * Checks how key = value text becomes book settings, first from a string through SetBookOptions
 * and then from TORVBOOK.OPT through ReadBookOptionFile. Both return a Status and fill a
 * BookSettings that the caller owns and that starts out with the defaults. The string tests pin
 * the accepted spellings and the exact fault texts; the file tests use an in-memory file system to
 * tell a missing, a good, a bad and an unreadable file apart.
 */
#include "settings/book_options.h"

#include <gtest/gtest.h>

#include <string>

namespace torv {
namespace {

TEST(BookOptions, TheFileSetsEachKeyOverTheDefaults) {
  BookSettings settings;
  // The text also covers layout: a # line and an empty line are passed over, spaces around a key
  // or value and a \r before the newline do no harm, and the last line needs no newline.
  ASSERT_TRUE(SetBookOptions("# the family history\n"
                             "title = The Bramleys and their kin\n"
                             "\n"
                             "  columns=3  \r\n"
                             "paper = Letter\n"
                             "headnote = NOTE.TXT\n"
                             "font = DejaVu Serif\n"
                             "first-page = any\n"
                             "language = de\n"
                             "filing = letter\n"
                             "mac = yes\n"
                             "particles = after\n"
                             "order = index\n"
                             "columns = 1",
                             &settings)
                  .ok());
  EXPECT_EQ(settings.title, "The Bramleys and their kin");
  EXPECT_EQ(settings.columns, 1);  // the last line of a key holds
  ASSERT_TRUE(settings.paper);
  // The file says "Letter", yet the paper found carries its name in lower case.
  EXPECT_EQ(settings.paper->name, "letter");
  EXPECT_EQ(settings.headnote, "NOTE.TXT");
  EXPECT_EQ(settings.font, "DejaVu Serif");
  EXPECT_EQ(settings.first_page, FirstPage::kAny);
  EXPECT_EQ(settings.language, "de");
  EXPECT_EQ(settings.filing.mode, FilingMode::kLetterByLetter);
  EXPECT_TRUE(settings.filing.mac);
  EXPECT_EQ(settings.filing.particles, ParticlePlace::kAfter);
  EXPECT_EQ(settings.filing.order, EntryOrder::kIndex);

  BookSettings defaults;
  EXPECT_TRUE(SetBookOptions("", &defaults).ok());
  EXPECT_EQ(defaults.columns, 2);
  EXPECT_FALSE(defaults.title || defaults.paper || defaults.headnote);
  EXPECT_EQ(defaults.first_page, FirstPage::kRight);
}

TEST(BookOptions, ABadLineIsToldByItsNumberAndChangesNothing) {
  struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"headnote = NOTE.TXT\ncolumns = 4\n", "line 2: bad value for columns: \"4\" (1, 2 or 3)"},
      {"colums = 2\n", "line 1: unknown key \"colums\""},
      {"\n\ntitle\n", "line 3: not key = value"},
      {"paper = napkin",
       "line 1: bad value for paper: \"napkin\" (a paper name such as a4, "
       "letter or a5)"},
      {"first-page = left", "line 1: bad value for first-page: \"left\" (right or any)"},
      {"language = ../../x",
       "line 1: bad value for language: \"../../x\" (a language such "
       "as en or de)"},
      {"headnote =", "line 1: bad value for headnote: \"\" (a file name or none)"},
      {"mac = on", "line 1: bad value for mac: \"on\" (yes or no)"},
  };
  for (const auto& c : cases) {
    BookSettings settings;
    Status set = SetBookOptions(c.text, &settings);
    EXPECT_EQ(set.message(), c.fault) << c.text;
    EXPECT_FALSE(settings.headnote);
  }
}

TEST(BookOptions, TheFileIsReadBesideTheOptionFileAndNamedInItsFault) {
  MemoryFileSystem files;
  BookSettings settings;
  EXPECT_TRUE(ReadBookOptionFile(files, &settings).ok());  // none: the defaults
  EXPECT_EQ(settings.columns, 2);
  files.files()["TORVBOOK.OPT"] = "columns = 3\n";
  EXPECT_TRUE(ReadBookOptionFile(files, &settings).ok());
  EXPECT_EQ(settings.columns, 3);
  files.files()["TORVBOOK.OPT"] = "columns = three\n";
  EXPECT_EQ(ReadBookOptionFile(files, &settings).message(),
            "TORVBOOK.OPT, line 1: bad value for columns: \"three\" (1, 2 or 3)");
}

// A file that cannot be read is named once, as the file system names it.
TEST(BookOptions, AnUnreadableFileIsNamedOnce) {
  MemoryFileSystem files;
  // The file has to exist here, because a missing one counts as success. Its 3 differs from the
  // default 2, so a value that slipped through would show.
  files.files()["TORVBOOK.OPT"] = "columns = 3\n";
  files.failing()["TORVBOOK.OPT"] = true;
  BookSettings settings;
  EXPECT_EQ(ReadBookOptionFile(files, &settings).message(), "TORVBOOK.OPT: cannot read");
  EXPECT_EQ(settings.columns, 2);
}

}  // namespace
}  // namespace torv
