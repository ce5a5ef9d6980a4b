// A destination resolved from its kind and its name: what is opened, the device, the format of
// the pages, and the width and end of their lines.
#include "output/destination.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/devices.h"
#include "platform/file_system.h"
#include "platform/printer_ports.h"
#include "tests/support/test_suite_state.h"

namespace torv::testing {
namespace {

// The expected format comes from an extension or from a spooler command. A name ending in .pdf in
// any letter case counts even with blanks after it, but a bare "pdf" does not. For LPT1: the
// port's target decides, even under the file kind. Piping to lp or lpr gives PDF unless "-o raw"
// is passed, and any other command stays text, even "|to.pdf".
TEST(Destination, TheNameAndThePortsTargetDecideTheFormat) {
  struct Case {
    OutputKind kind;
    const char* name;
    const char* lpt1_target;
    PageFormat format;
  } cases[] = {
      {OutputKind::kFile, "INDEX.TXT     ", "", PageFormat::kText},
      {OutputKind::kFile, "index.pdf     ", "", PageFormat::kPdf},
      {OutputKind::kFile, "INDEX.Pdf", "", PageFormat::kPdf},
      {OutputKind::kFile, "pdf", "", PageFormat::kText},
      {OutputKind::kFile, "LPT1:", "/tmp/out.PDF", PageFormat::kPdf},
      {OutputKind::kPrinter, "LPT1:", "/tmp/out.pdf", PageFormat::kPdf},
      {OutputKind::kPrinter, "LPT1:", "|lp -s", PageFormat::kPdf},
      {OutputKind::kPrinter, "LPT1:", "|/usr/bin/lpr", PageFormat::kPdf},
      {OutputKind::kPrinter, "LPT1:", "|lp -s -o raw", PageFormat::kText},
      {OutputKind::kPrinter, "LPT1:", "|cat", PageFormat::kText},
      {OutputKind::kPrinter, "LPT1:", "|to.pdf", PageFormat::kText},
      {OutputKind::kPrinter, "PRINTER.PDF", "", PageFormat::kPdf},
      {OutputKind::kScreen, "SCRN:", "", PageFormat::kText},
  };
  for (const Case& c : cases) {
    SuiteState suite = TestSuiteState();
    MemoryFileSystem files;
    MemoryPrinterPorts ports;
    // The target is set before the destination is resolved, because the format depends on it.
    // Ports are built anew for each case, so no target carries over to the next.
    ports.port("LPT1:").target = c.lpt1_target;
    PrintContext context(files, ports, suite);
    EXPECT_EQ(ResolveDestination(context, KindOf(c.kind), c.name).format, c.format)
        << c.name << " to " << c.lpt1_target;
  }
}

TEST(Destination, EachKindSetsItsLinesAndTheDevice) {
  SuiteState suite = TestSuiteState();
  // A bare CR differs from the CR LF expected of files, so the printer rows pass only if their
  // line end comes from this setting.
  suite.PrinterParams[3] = "\r";
  MemoryFileSystem files;
  MemoryPrinterPorts ports;
  PrintContext context(files, ports, suite);
  context.forms_width = 132;
  struct Case {
    OutputKind kind;
    const char* name;
    const char* target;
    bool device;
    int line_width;
    const char* line_end;
  } cases[] = {
      {OutputKind::kScreen, "SCRN:", "SCRN:", true, 79, " \n"},
      {OutputKind::kPrinter, "LPT2:  ", "LPT2:", true, 132, "\r"},
      {OutputKind::kPrinter, "PRINTER.OUT", "PRINTER.OUT", false, 132, "\r"},
      {OutputKind::kFile, "INDEX.TXT     ", "INDEX.TXT", false, 255, "\r\n"},
  };
  for (const Case& c : cases) {
    Destination d = ResolveDestination(context, KindOf(c.kind), c.name);
    // Kinds are compared by address: a destination points at the shared row and holds no copy of
    // it.
    EXPECT_EQ(d.kind, &KindOf(c.kind)) << c.name;
    // The name keeps its trailing blanks while the target loses them: "LPT2:  " stays as given but
    // leads to "LPT2:".
    EXPECT_EQ(d.name, c.name);
    EXPECT_EQ(d.target, c.target);
    // PRINTER.OUT has no device, yet keeps the printer's width of 132 and its CR, so these follow
    // the kind and not what is opened.
    EXPECT_EQ(d.device != nullptr, c.device) << c.name;
    EXPECT_EQ(d.line_width, c.line_width) << c.name;
    EXPECT_EQ(d.line_end, c.line_end) << c.name;
  }
  // The screen is 79 wide on forms of 132 but 40 on forms of 40: the forms width limits it only
  // when smaller.
  context.forms_width = 40;
  EXPECT_EQ(ResolveDestination(context, KindOf(OutputKind::kScreen), "SCRN:").line_width, 40);
}

TEST(DestinationKinds, TheQuestionIsBuiltFromTheRowsAndEachAnswerFindsItsRow) {
  EXPECT_EQ(DestinationQuestionText(), "SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE");
  for (const DestinationKind& kind : DestinationKinds()) {
    // Both lookups must return this very row, so two rows sharing an answer or a kind would fail
    // here.
    EXPECT_EQ(KindOfAnswer(kind.answer), &kind);
    EXPECT_EQ(&KindOf(kind.kind), &kind);
  }
  EXPECT_EQ(KindOfAnswer('4'), nullptr);
}

// A run from a script finds the kind from the name alone, and the device once.
TEST(DestinationKinds, EachDeviceNameGivesItsKindAndEveryOtherNameAFile) {
  SuiteState suite = TestSuiteState();
  MemoryFileSystem files;
  MemoryPrinterPorts ports;
  PrintContext context(files, ports, suite);
  struct Case {
    const char* name;
    OutputKind kind;
    bool device;
  } cases[] = {
      {"SCRN:", OutputKind::kScreen, true},  {"LPT1:   ", OutputKind::kPrinter, true},
      {"COM2:", OutputKind::kPrinter, true}, {"INDEX.TXT", OutputKind::kFile, false},
      {"scrn:", OutputKind::kFile, false},   {"LPT3:", OutputKind::kFile, false},
  };
  // Device names match in exact case after trailing blanks are cut, so "scrn:" is a file while
  // "LPT1:   " is a printer.
  for (const Case& c : cases) {
    Destination d = DestinationNamed(context, c.name);
    EXPECT_EQ(d.kind, &KindOf(c.kind)) << c.name;
    EXPECT_EQ(d.device != nullptr, c.device) << c.name;
  }
}

// A file that cannot be opened gives an empty string, which the caller has to check for.
std::string ReadReadme() {
  std::ifstream in(std::string(TORV_SOURCE_DIR) + "/README.md");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the README's table of kinds says of a row, cell by cell.
std::string ReadmeRowOf(const DestinationKind& kind) {
  std::string name;
  switch (kind.name_from) {
    case NameSource::kOwnDevice:
      name = "`" + std::string(OwnDeviceName(kind)) +
             "`, without a question when it is the printer destination";
      break;
    case NameSource::kPrinterDestination:
      name = "the printer destination (F2)";
      break;
    case NameSource::kReportFileQuestion:
      name = "asked for, kept as the report file name";
      break;
  }
  std::string script;
  // Device names are joined in table order, each in backquotes with one space between. A kind
  // without a device gets fixed words instead, set after the loop.
  for (const Device& device : Devices()) {
    if (kind.device != device.kind) continue;
    script += (script.empty() ? "`" : " `") + std::string(device.name) + "`";
  }
  if (!kind.device) script = "any other name";
  if (!kind.script_text.empty()) script += ", " + std::string(kind.script_text);
  return "| " + std::string(1, kind.answer) + " | " + std::string(kind.label) + " | " + name +
         " | " + script + " |\n";
}

// The README tells the question as the program asks it, and its table of kinds has exactly the
// rows of the program, in their order.
TEST(DestinationKinds, TheReadmeTellsTheQuestionAndTheRowsAsTheyStand) {
  std::string readme = ReadReadme();
  ASSERT_FALSE(readme.empty());
  EXPECT_NE(readme.find("\"" + DestinationQuestionText() + "\""), std::string::npos);
  const std::string head =
      "| answer | kind | its name at F5 | `torvridx print --to` |\n|---|---|---|---|\n";
  size_t at = readme.find(head);
  // Without this stop, adding the heading's length to npos would wrap round to a meaningless
  // offset.
  ASSERT_NE(at, std::string::npos) << "the README's table of destination kinds";
  at += head.size();
  for (const DestinationKind& kind : DestinationKinds()) {
    std::string row = ReadmeRowOf(kind);
    // Each row must start exactly where the one before it ended, which checks order and gaps too.
    // A row of the wrong length can therefore make later rows fail as well.
    EXPECT_EQ(readme.substr(at, row.size()), row);
    at += row.size();
  }
  // Another "|" here would be a surplus row. If the text ends right after the table, substr gives
  // an empty string and the check passes.
  EXPECT_NE(readme.substr(at, 1), "|") << "a README row of no kind";
}

}  // namespace
}  // namespace torv::testing
