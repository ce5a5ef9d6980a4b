/*
 * Builds the seeds of whole print runs, of the print command's arguments and of the spooler pipe.
 * For a print run, Report makes a small database, Print joins its encoded files with default
 * settings, and Named encodes the input as it stands at that moment. One input often serves
 * several seeds in turn, so a changed field carries over until it is overwritten, and the order of
 * the statements matters.
 */
#include "fuzz/seeds/print_seeds.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/print_run_input.h"
#include "fuzz/spooler_pipe_input.h"
#include "settings/index_options.h"
#include "tools/dbwriter/database_writer.h"
#include "tools/torvsample/large_sample.h"

namespace torv::fuzzing {
namespace {

namespace pos = option_position;

// Run bits of PrintRunInput.
constexpr uint8_t kLabelsRelative = 1;
constexpr uint8_t kLabelsReference = 2;
// The pages are a two-bit number, not two flags: odd and even together make 3, which means all
// pages.
constexpr uint8_t kOddPages = 1 << 2;
constexpr uint8_t kEvenPages = 2 << 2;
constexpr uint8_t kFit = 0x10;
constexpr uint8_t kFrom = 0x20;
// The first `where` byte of each destination.
constexpr uint8_t Where(PrintTo to) {
  // Indexed by PrintTo, so it must follow the enum's order and the ranges in PrintRunInput::to():
  // kPrinter has index 2 and gives 168, the first byte read as the printer.
  constexpr uint8_t kFirst[] = {0, 84, 168, 253, 254, 255};
  return kFirst[static_cast<int>(to)];
}

// Four persons in married couples, each named by two references of the report type, with the
// RELATIVE file of person 1.
dbwriter::Database Report(uint8_t report_type) {
  dbwriter::Database db = sample::LargeSample(4, 8);
  db.reference.report_type = report_type;
  db.reference.last_page = 4;
  return db;
}

// The default settings (which show relationship labels): 80 × 66 forms, CR LF after each line
// and a form feed as the eject. Labels come from the REFERENCE file unless run says otherwise.
PrintRunInput Print(const dbwriter::Database& db, PrintTo to, uint8_t run = 0) {
  PrintRunInput in;
  // Odd pages with --from are 0x04 | 0x20 = 0x24, without label bits, so run becomes 0x26. A seed
  // with no label source has to clear the bits after this call.
  in.run = (run & 3) != 0 ? run : run | kLabelsReference;
  in.where = Where(to);
  OptionRecord options = DefaultOptionRecord(80);
  std::copy(options.begin(), options.end(), in.options.begin());
  in.printer = {1, 0, 80, 66};
  in.control_texts = {"", "", "\r\n", "\f", ""};
  dbwriter::DatabaseBytes bytes = dbwriter::Encode(db);
  in.name = bytes.name;
  in.misc = bytes.misc;
  in.index = bytes.index;
  in.reference = bytes.reference;
  in.relative = bytes.relative;
  return in;
}

Seed Named(std::string name, const PrintRunInput& in) { return {std::move(name), in.Encode()}; }

// Every column, relationship labels, swapping margins and blank lines around the heading.
void EveryColumn(PrintRunInput& in) {
  // Option positions count from 1, the array from 0.
  for (int p = pos::kID; p <= pos::kRL; ++p) in.options[p - 1] = 'Y';
  // The margins are stored as plain numbers, but the four options from kBT on as digit characters.
  in.options[pos::kIMG - 1] = 6;
  in.options[pos::kOMG - 1] = 3;
  std::string_view blank_lines = "1212";
  for (int i = 0; i < 4; ++i) in.options[pos::kBT - 1 + i] = blank_lines[i];
}

Seed Words(std::string name, const std::vector<std::string>& words) {
  std::string bytes;
  for (const std::string& word : words) bytes += word + '\0';
  // Words are parted by one NUL, with none at the end: "--fit" and "-x" make 5 + 1 + 2 = 8 bytes.
  // With no words there is nothing to pop, and pop_back on an empty string is undefined.
  if (!bytes.empty()) bytes.pop_back();
  return {std::move(name), bytes};
}

Seed Spooler(std::string name, const SpoolerPipeInput& in) {
  return {std::move(name), in.Encode()};
}

// The `how` byte of SpoolerPipeInput: closes its input, the index of its wait, its exit status.
constexpr uint8_t How(bool closes, int delay, int status) {
  // How(true, 1, 0) is 1 + 2 = 3 and How(false, 0, 1) is 8. A delay above 3 would spill into the
  // status, and a status above 3 into kTakesBytes.
  return static_cast<uint8_t>((closes ? 1 : 0) | delay << 1 | status << 3);
}
constexpr uint8_t kTakesBytes = 0x20;

}  // namespace

Seeds PrintRunSeeds() {
  Seeds seeds;
  seeds.push_back(Named("ancestor-report-to-a-text-file", Print(Report(1), PrintTo::kTextFile)));
  PrintRunInput labels = Print(Report(3), PrintTo::kTextFile, kLabelsRelative);
  EveryColumn(labels);
  seeds.push_back(Named("every-column-labels-from-the-relative-file", labels));
  // Assigning run drops the relative labels, while the columns and margins set above stay.
  labels.run = kLabelsReference | kOddPages;
  labels.where = Where(PrintTo::kScreen);
  seeds.push_back(Named("odd-pages-labels-from-the-reference-file-to-the-screen", labels));
  PrintRunInput narrow = Print(Report(2), PrintTo::kTextFile, kOddPages | kFrom);
  EveryColumn(narrow);
  narrow.options[pos::kRL - 1] = 'N';
  narrow.from = 3;
  narrow.printer = {1, 0, 40, 20};
  seeds.push_back(Named("odd-pages-from-page-3-on-narrow-short-forms", narrow));
  narrow.run |= kFit;
  seeds.push_back(Named("narrow-forms-with-fit", narrow));
  seeds.push_back(Named("chart-positions-to-a-pdf-file", Print(Report(4), PrintTo::kPdfFile)));
  seeds.push_back(Named("family-groups-to-a-printer", Print(Report(5), PrintTo::kPrinter)));
  PrintRunInput unasked = Print(Report(1), PrintTo::kTextFile);
  // Takes back the label source that Print put in; the option that shows labels stays on.
  unasked.run &= ~kLabelsReference;
  seeds.push_back(Named("labels-shown-but-no-source-given", unasked));
  unasked.options[pos::kRL - 1] = 'N';
  unasked.run |= kEvenPages;
  unasked.printer[3] = 12;
  seeds.push_back(Named("no-labels-even-pages-of-12-lines", unasked));
  PrintRunInput printer = Print(Report(7), PrintTo::kPrinter);
  // The failing write sits in bits 2-4, so 2 << 2 is the second; bits 0-1 stay 0, the stream.
  printer.port = 2 << 2;
  seeds.push_back(Named("printer-fails-its-second-write", printer));
  printer.port = 0x20;
  seeds.push_back(Named("printer-fails-its-close", printer));
  printer.port = 0x40;
  seeds.push_back(Named("printer-off-line", printer));
  printer.port = 3;  // a raw print queue
  seeds.push_back(Named("printer-on-a-raw-print-queue", printer));
  printer.where = Where(PrintTo::kPrintServer);
  // Without this the raw print queue of the seed before would carry over.
  printer.port = 0;
  seeds.push_back(Named("printer-on-the-print-server", printer));
  printer.where = Where(PrintTo::kPdfPrinter);
  printer.port = 0x20;
  seeds.push_back(Named("printer-document-fails-its-close", printer));
  dbwriter::Database looped = Report(1);
  // A reader that follows this chain comes back to record 5 each time, so it has to limit its own
  // steps.
  looped.reference.references[2].chain = -5;  // reference 2 is record 5: a link to itself
  seeds.push_back(Named("reference-chain-back-to-itself", Print(looped, PrintTo::kTextFile)));
  dbwriter::Database stranger = Report(1);
  stranger.index.persons.back() = 9;
  seeds.push_back(Named("index-names-person-past-name-count", Print(stranger, PrintTo::kTextFile)));
  return seeds;
}

Seeds PrintArgumentsSeeds() {
  // Options come both as two words and joined with =. The pages 32767 and 32768 lie on either side
  // of the largest signed 16-bit number.
  return {
      Words("labels-and-file", {"--labels", "reference", "--to", "reports/index.txt"}),
      Words("every-option-after-equals",
            {"--labels=relative", "--pages=odd", "--from=3", "--to=LPT2:", "--fit"}),
      Words("pages-and-screen", {"--pages", "even", "--from", "32767", "--to", "SCRN:"}),
      Words("option-given-twice", {"--to", "a.pdf", "--to", "b.txt", "--pages", "all"}),
      Words("book-options-without-book", {"--paper", "a4", "--font=Serif"}),
      Words("web-index", {"--labels", "reference", "--style", "html", "--living", "initials",
                          "--title", "<Kin & Co>", "--to", "site"}),
      Words("web-index-to-the-screen", {"--style=html", "--to=SCRN:"}),
      Words("help", {"-h"}),
      Words("no-arguments", {}),
      Words("page-past-the-range", {"--from", "32768"}),
      Words("page-before-the-first", {"--from=0"}),
      Words("value-missing", {"--labels"}),
      Words("empty-destination", {"--to="}),
      Words("unknown-argument", {"--fit", "-x"}),
  };
}

Seeds SpoolerPipeSeeds() {
  constexpr long kAll = SpoolerPipeInput::kReadsToTheEnd;
  // Each write is a text and the number of further copies: 3 makes four times 8, or 32 bytes. The
  // 104,448 bytes given below come from 51 × 2048 in the same way.
  SpoolerPipeInput in{.count = kAll, .writes = {{"PAGE 1\r\n", 3}, {"\f", 0}}};
  Seeds seeds;
  seeds.push_back(Spooler("reads-everything", in));
  // 47 × 1501 + 2 × 2048 = 74,643 bytes, more than the 65,536 a Linux pipe holds by default, so
  // the writing cannot finish before the spooler has read some.
  in.writes = {{"An index line of the report, and its line end\r\n", 1500}, {"\x81\xe1", 2047}};
  seeds.push_back(Spooler("reads-everything-past-a-full-pipe", in));
  SpoolerPipeInput exact{.count = 8, .how = How(false, 1, 0), .writes = {{"12345678", 0}}};
  seeds.push_back(Spooler("reads-exactly-everything", exact));
  // 31 copies of 10 bytes make 310, of which the spooler reads 100.
  SpoolerPipeInput early{.count = 100, .how = How(false, 0, 0), .writes = {{"0123456789", 30}}};
  seeds.push_back(Spooler("stops-after-100-bytes-and-exits", early));
  SpoolerPipeInput stalls{.count = 1000,
                          .how = How(false, 3, 0),
                          .patience = 1,
                          .writes = {{"0123456789abcdef", 2047}, {"0123456789abcdef", 2047}}};
  seeds.push_back(Spooler("stops-reading-and-stalls", stalls));
  SpoolerPipeInput closes{
      .count = 5000, .how = How(true, 1, 0), .writes = {{"0123456789abcdef", 2047}, {"tail", 0}}};
  seeds.push_back(Spooler("closes-its-input-midway", closes));
  SpoolerPipeInput fails{.count = kAll,
                         .how = How(false, 0, 1),
                         .text = "lp: Error - The printer or class does not exist.\n",
                         .writes = {{"PAGE 1\r\n", 0}}};
  seeds.push_back(Spooler("exits-with-status-1-and-says-why", fails));
  // The same wait and patience as in the stalling seed, but here the spooler reads to the end
  // first.
  SpoolerPipeInput slow{
      .count = kAll, .how = How(false, 3, 0), .patience = 1, .writes = {{"PAGE 1\r\n", 0}}};
  seeds.push_back(Spooler("reads-everything-and-never-ends", slow));
  // 104,448 bytes, of which the spooler reads 70,000.
  SpoolerPipeInput bytes{.count = 70000,
                         .how = How(false, 0, 0) | kTakesBytes,
                         .writes = {{"%PDF-1.5 \x80\xff" + std::string(40, 'x'), 2047}}};
  seeds.push_back(Spooler("takes-bytes-and-stops-past-a-full-pipe", bytes));
  return seeds;
}

}  // namespace torv::fuzzing
