/*
 * Hands lists of command-line words to ParsePrintArguments and checks what comes back. Accepted
 * words return a filled optional whose fields hold the choices; refused words return an empty one
 * and leave a message in the string passed by pointer. The settings of the book are not fields of
 * their own but an ordered list of key and value pairs. A filled result is asserted before its
 * fields are read, because reading through an empty optional is undefined. The tests share no
 * state, so they can run in any order.
 */
#include "batch/print_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torv {
namespace {

TEST(PrintArguments, EachOptionAnswersItsQuestion) {
  std::string error;
  // A value may be the next word ("--labels", "relative") or follow an equals sign
  // ("--pages=even"); the list mixes both forms. "--fit" takes no value and comes after "LPT2:",
  // so it is read as an option here.
  std::optional<PrintArguments> parsed = ParsePrintArguments(
      {"--labels", "relative", "--pages=even", "--from", "3", "--to", "LPT2:", "--fit"}, &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->labels, LabelSource::kRelativeFile);
  EXPECT_EQ(parsed->pages, PageChoice::kEvenOnly);
  EXPECT_EQ(parsed->from, int16_t{3});
  EXPECT_EQ(parsed->to, "LPT2:");
  EXPECT_TRUE(parsed->fit);

  // No words at all is a valid command line, not a fault.
  std::optional<PrintArguments> none = ParsePrintArguments({}, &error);
  ASSERT_TRUE(none);
  // What was not asked for must read as false or unset, so that a caller can tell it from a given
  // value.
  EXPECT_FALSE(none->labels || none->from || none->to || none->fit || none->help);
  // Without --pages the choice is already kAll, so pages needs no test for being unset.
  EXPECT_EQ(none->pages, PageChoice::kAll);
  // The last of an option given twice counts; a value may look like an option.
  std::optional<PrintArguments> twice =
      ParsePrintArguments({"--labels=relative", "--labels", "reference", "--to", "--fit"}, &error);
  ASSERT_TRUE(twice);
  // The two forms count as the same option: "--labels", "reference" replaces the earlier
  // "--labels=relative".
  EXPECT_EQ(twice->labels, LabelSource::kReferenceFile);
  EXPECT_EQ(twice->to, "--fit");
  // The word was used up as the value of --to, so it must not count a second time as the flag.
  EXPECT_FALSE(twice->fit);

  for (const char* help : {"-h", "--help"}) {
    std::optional<PrintArguments> asked = ParsePrintArguments({"--fit", help}, &error);
    // Asking for help is a successful parse, told by the help field and not by an empty result.
    ASSERT_TRUE(asked) << help;
    EXPECT_TRUE(asked->help) << help;
  }
}

TEST(PrintArguments, TheBookTakesItsStyleAndItsOptions) {
  std::string error;
  // These 21 words cover a value in another case ("Letter"), an empty value, a value with a space,
  // an option without a value (--mac) and --columns given twice.
  std::optional<PrintArguments> parsed = ParsePrintArguments({"--style",
                                                              "book",
                                                              "--paper=Letter",
                                                              "--columns",
                                                              "3",
                                                              "--title",
                                                              "",
                                                              "--headnote",
                                                              "none",
                                                              "--font",
                                                              "DejaVu Serif",
                                                              "--first-page",
                                                              "any",
                                                              "--language=de",
                                                              "--columns=1",
                                                              "--filing",
                                                              "letter",
                                                              "--mac",
                                                              "--particles=after",
                                                              "--order",
                                                              "index"},
                                                             &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->style, PrintStyle::kBook);
  // Each is the book setting of its name, in the order given, for TORVBOOK.OPT's to give way.
  std::vector<std::pair<std::string, std::string>> given;
  // Copied into pairs so that one comparison checks keys, values, order and number together.
  for (const BookOption& option : parsed->book) given.emplace_back(option.key, option.value);
  // Both --columns entries stay, 3 and then 1, whereas a repeated --labels keeps just the last.
  // The empty title is kept as an entry, "Letter" keeps its capital, and --mac is stored as "yes".
  // --style is not among the pairs because it has its own field.
  EXPECT_EQ(given, (std::vector<std::pair<std::string, std::string>>{{"paper", "Letter"},
                                                                     {"columns", "3"},
                                                                     {"title", ""},
                                                                     {"headnote", "none"},
                                                                     {"font", "DejaVu Serif"},
                                                                     {"first-page", "any"},
                                                                     {"language", "de"},
                                                                     {"columns", "1"},
                                                                     {"filing", "letter"},
                                                                     {"mac", "yes"},
                                                                     {"particles", "after"},
                                                                     {"order", "index"}}));
  std::optional<PrintArguments> pages = ParsePrintArguments({"--style=pages"}, &error);
  ASSERT_TRUE(pages) << error;
  EXPECT_EQ(pages->style, PrintStyle::kPages);
  // The list holds settings of the book only, so naming a style adds nothing to it.
  EXPECT_TRUE(pages->book.empty());
}

TEST(PrintArguments, TheWebIndexTakesTheLivingChoiceAndTheBooksWords) {
  std::string error;
  std::optional<PrintArguments> web = ParsePrintArguments(
      {"--style", "html", "--title", "Kin", "--headnote=none", "--to", "site"}, &error);
  ASSERT_TRUE(web) << error;
  EXPECT_EQ(web->style, PrintStyle::kWeb);
  // Unset is distinct from each of the choices: the parser leaves it to its caller to notice that
  // none was made.
  EXPECT_EQ(web->living, std::nullopt);
  // The two are title and headnote; --style and --to do not go into this list.
  EXPECT_EQ(web->book.size(), 2u);
  // The assignment replaces the whole earlier result, so nothing of the first command line carries
  // over.
  web = ParsePrintArguments({"--style=html", "--living", "initials"}, &error);
  ASSERT_TRUE(web) << error;
  EXPECT_EQ(web->living, LivingChoice::kInitials);
}

// Each row pairs a command line with the exact message for it. For --from the rows sit on both
// edges of the range: 0 is one too low, 32768 one too high. Rules between options use the final
// style, wherever it stands: "--pages odd --style book" is refused though the style comes last,
// and "--style book --style pages --font X" is refused because pages replaced book.
TEST(PrintArguments, BadOnesAreRefusedWithTheirFault) {
  struct {
    std::vector<std::string> words;
    // The whole message is compared, quoted value included. An empty value ("--from=") is reported
    // as a bad value "", while a missing one ("--to" as the last word) gives "needs a value".
    const char* fault;
  } cases[] = {
      {{"--labels", "both"}, "bad value for --labels: \"both\" (relative or reference)"},
      {{"--pages", "ODD"}, "bad value for --pages: \"ODD\" (all, odd or even)"},
      {{"--from", "2x"}, "bad value for --from: \"2x\" (a page number from 1 to 32767)"},
      {{"--from", "32768"}, "bad value for --from: \"32768\" (a page number from 1 to 32767)"},
      {{"--from", "0"}, "bad value for --from: \"0\" (a page number from 1 to 32767)"},
      {{"--from=-3"}, "bad value for --from: \"-3\" (a page number from 1 to 32767)"},
      {{"--from="}, "bad value for --from: \"\" (a page number from 1 to 32767)"},
      {{"--to", ""}, "bad value for --to: \"\" (a device name, SCRN: or a file name)"},
      {{"--to"}, "--to needs a value"},
      {{"--fit=yes"}, "unknown argument --fit=yes"},
      {{"INDEX.TXT"}, "unknown argument INDEX.TXT"},
      {{"-l"}, "unknown argument -l"},
      {{"--style", "Book"}, "bad value for --style: \"Book\" (pages, book or html)"},
      {{"--style", "book", "--columns", "4"}, "bad value for --columns: \"4\" (1, 2 or 3)"},
      {{"--style", "book", "--columns", "02"}, "bad value for --columns: \"02\" (1, 2 or 3)"},
      {{"--style", "book", "--paper", "napkin"},
       "bad value for --paper: \"napkin\" (a paper name such as a4, letter or a5)"},
      {{"--style", "book", "--headnote="}, "bad value for --headnote: \"\" (a file name or none)"},
      {{"--style", "book", "--first-page", "left"},
       "bad value for --first-page: \"left\" (right or any)"},
      {{"--style", "book", "--language", "de;rm"},
       "bad value for --language: \"de;rm\" (a language such as en or de)"},
      {{"--style", "book", "--colums", "2"}, "unknown argument --colums"},
      {{"--columns", "2"}, "--columns is a setting of the book: it needs --style book"},
      {{"--style", "book", "--style", "pages", "--font", "X"},
       "--font is a setting of the book: it needs --style book"},
      {{"--style", "book", "--filing", "alpha"},
       "bad value for --filing: \"alpha\" (word or letter)"},
      {{"--style", "book", "--particles=last"},
       "bad value for --particles: \"last\" (after or before)"},
      {{"--style", "book", "--order", "rid"}, "bad value for --order: \"rid\" (filed or index)"},
      {{"--mac"}, "--mac is a setting of the book: it needs --style book"},
      {{"--style", "book", "--from", "38"},
       "--style book sets the whole index: --from and --pages do not apply"},
      {{"--pages", "odd", "--style", "book"},
       "--style book sets the whole index: --from and --pages do not apply"},
      {{"--style", "html", "--living", "hidden"},
       "bad value for --living: \"hidden\" (hide, initials or show)"},
      {{"--living", "show"}, "--living is a setting of the web index: it needs --style html"},
      {{"--style", "book", "--living", "show"},
       "--living is a setting of the web index: it needs --style html"},
      {{"--style", "html", "--columns", "3"},
       "--columns is a setting of the book alone: --style html does not take it"},
      {{"--style", "html", "--language", "de"},
       "--language is a setting of the book alone: --style html does not take it"},
      {{"--style", "html", "--from", "38"},
       "--style html sets the whole index: --from and --pages do not apply"},
  };
  for (const auto& c : cases) {
    // A fresh string for each row, so a message left by the row before cannot make this one pass.
    std::string error;
    // Not fatal, so the remaining rows still run after a failure; the expected message tells which
    // row it was.
    EXPECT_FALSE(ParsePrintArguments(c.words, &error)) << c.fault;
    EXPECT_EQ(error, c.fault);
  }
}

}  // namespace
}  // namespace torv
