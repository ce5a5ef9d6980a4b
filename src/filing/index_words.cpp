/*
 * Turns an IndexWord into its text by using the key's value as a position in a constant table and
 * passing the English text found there to Translated. MonthWord maps a month number onto one of
 * those keys and then goes through Word as well. No search is made, so the lookup depends on the
 * table's rows standing in the order of the enum, which is checked at compile time.
 */
#include "filing/index_words.h"

#include <array>

#include "platform/enum_indexed_table.h"
#include "platform/message_catalogue.h"

namespace torv {
namespace {

struct WordRow {
  IndexWord word;
  std::string_view text;
};

// The count is the last enumerator's value plus one, so kLetterNote must stay last: a key added
// after it would index past the table.
constexpr auto kWordCount = static_cast<size_t>(IndexWord::kLetterNote) + 1;

constexpr std::array<WordRow, kWordCount> kWords = {{
    {.word = IndexWord::kSee, .text = "see"},
    {.word = IndexWord::kContinued, .text = "(cont.)"},
    {.word = IndexWord::kBorn, .text = "b."},
    {.word = IndexWord::kDied, .text = "d."},
    {.word = IndexWord::kCirca, .text = "c."},
    {.word = IndexWord::kUnknownName, .text = "[\u2014?\u2014]"},
    {.word = IndexWord::kJan, .text = "Jan"},
    {.word = IndexWord::kFeb, .text = "Feb"},
    {.word = IndexWord::kMar, .text = "Mar"},
    {.word = IndexWord::kApr, .text = "Apr"},
    {.word = IndexWord::kMay, .text = "May"},
    {.word = IndexWord::kJun, .text = "Jun"},
    {.word = IndexWord::kJul, .text = "Jul"},
    {.word = IndexWord::kAug, .text = "Aug"},
    {.word = IndexWord::kSep, .text = "Sep"},
    {.word = IndexWord::kOct, .text = "Oct"},
    {.word = IndexWord::kNov, .text = "Nov"},
    {.word = IndexWord::kDec, .text = "Dec"},
    {.word = IndexWord::kMarksNote,
     .text = "Dates are given as the database holds them: b. for a birth date alone, d. for a "
             "death date alone, c. before a date the database marks as approximate. A ! after "
             "a date marks it as a limit (the event came before or after it, as an import "
             "writes for a date known only as before or after), and @ a date that is both "
             "approximate and a limit. [\u2014?\u2014] stands for a name not known."},
    {.word = IndexWord::kMacNote,
     .text = "Names beginning with Mc or M\u2019 are filed as if spelled Mac."},
    {.word = IndexWord::kParticlesNote,
     .text = "A surname with a particle such as van, de or von is filed under the name that "
             "follows it, the particle after the given names; a line under the particle points "
             "there."},
    {.word = IndexWord::kLetterNote,
     .text = "Names are filed letter by letter: blanks, hyphens and apostrophes are passed over."},
}};

// Word never compares a row's key with the one asked for, so a misplaced row would give another
// key's text.
static_assert(RowsInKeyOrder(kWords, &WordRow::word), "the words stand in the order of IndexWord");

}  // namespace

// Through the message catalogue: the English text is its msgid (po/*.po).
std::string_view Word(IndexWord word) { return Translated(kWords[static_cast<size_t>(word)].text); }

std::string_view MonthWord(int month) {
  // Outside this range the sum below would land on a neighbouring key: 0 on kUnknownName, 13 on
  // kMarksNote.
  if (month < 1 || month > 12) return "";
  // Needs kJan to kDec consecutive in the enum: month 3 gives kJan + 2, which is kMar.
  return Word(static_cast<IndexWord>(static_cast<int>(IndexWord::kJan) + month - 1));
}

}  // namespace torv
