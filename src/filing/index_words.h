// The fixed words a printed index sets around the database's texts, in one table, so that a
// message catalogue can give them in the reader's language: "see", "(cont.)", the date words,
// the month abbreviations, the mark for a name not known and the headnote's sentences on marks
// and filing.
#pragma once

#include <string_view>

namespace torv {

enum class IndexWord {
  kSee,           // "see", before the surname a see line points to
  kContinued,     // "(cont.)", after a surname repeated at the head of a column
  kBorn,          // "b." before a birth date alone
  kDied,          // "d." before a death date alone
  kCirca,         // "c." before an approximate date
  kUnknownName,   // "[—?—]" for a surname or given names not known
  kJan, kFeb, kMar, kApr, kMay, kJun, kJul, kAug, kSep, kOct, kNov, kDec,
  kMarksNote,      // the headnote's sentence on c., ! and @
  kMacNote,        // the headnote's sentence when Mc and M' file as Mac
  kParticlesNote,  // the headnote's sentence when particles file after the given names
  kLetterNote,     // the headnote's sentence when names file letter by letter
};

// The word in the language of the message catalogue in use (platform/message_catalogue.h),
// UTF-8; English until one is chosen.
std::string_view Word(IndexWord word);
// The month's abbreviation for 1 to 12.
std::string_view MonthWord(int month);

}  // namespace torv
