// A destination resolved from its kind and its name: what is opened, the device, the format of
// the pages, and the width and end of their lines.
#include "output/destination.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/printer_ports.h"
#include "tests/support/test_suite_state.h"

namespace torv::testing {
namespace {

// Blanks at the end of a name are ignored and ".pdf" counts in either case, but it needs its dot:
// "pdf" alone is text. For LPT1: the port's target decides instead, even when the kind is a file.
// A target that is a command is judged by the command, so "|to.pdf" stays text and "-o raw" turns
// lp back to text.
TEST(Destination, TheNameAndThePortsTargetDecideTheFormat) {
  struct Case {
    OutputKind kind;
    const char* name;
    // Left empty in the rows whose name is not LPT1:, and in those rows the name or the kind
    // decides.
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
    // Everything is built anew for each case, so a target set for one row cannot reach the next.
    SuiteState suite = TestSuiteState();
    MemoryFileSystem files;
    MemoryPrinterPorts ports;
    ports.port("LPT1:").target = c.lpt1_target;
    PrintContext context(files, ports, suite);
    EXPECT_EQ(ResolveDestination(context, KindOf(c.kind), c.name).format, c.format)
        << c.name << " to " << c.lpt1_target;
  }
}

// Only the printer takes both its width and its line end from the settings, here 132 and a lone
// CR. A file keeps 255 and CR LF whatever the forms are. PRINTER.OUT shows that the printer kind
// does not imply a device: the lines stay the printer's, but no port is found.
TEST(Destination, EachKindSetsItsLinesAndTheDevice) {
  SuiteState suite = TestSuiteState();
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
    EXPECT_EQ(d.kind, &KindOf(c.kind)) << c.name;
    EXPECT_EQ(d.name, c.name);
    EXPECT_EQ(d.target, c.target);
    EXPECT_EQ(d.device != nullptr, c.device) << c.name;
    EXPECT_EQ(d.line_width, c.line_width) << c.name;
    EXPECT_EQ(d.line_end, c.line_end) << c.name;
  }
  // The screen's 79 is an upper limit, so narrower forms of 40 columns win.
  context.forms_width = 40;
  EXPECT_EQ(ResolveDestination(context, KindOf(OutputKind::kScreen), "SCRN:").line_width, 40);
}

TEST(DestinationKinds, TheQuestionIsBuiltFromTheRowsAndEachAnswerFindsItsRow) {
  EXPECT_EQ(DestinationQuestionText(), "SELECT:  (1)SCREEN  (2)PRINTER  (3)FILE");
  // The rows are compared by address, so the loop must bind a reference; a copy would never equal
  // the row that the lookups return.
  for (const DestinationKind& kind : DestinationKinds()) {
    EXPECT_EQ(KindOfAnswer(kind.answer), &kind);
    EXPECT_EQ(&KindOf(kind.kind), &kind);
  }
  // An answer that belongs to no row gives null, which callers have to test before using the kind.
  EXPECT_EQ(KindOfAnswer('4'), nullptr);
}

}  // namespace
}  // namespace torv::testing
