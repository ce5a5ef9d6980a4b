// The messages of the output code, with the message-line column each starts at. Numbers inside
// messages are written with MessageNumber (a blank, or the minus sign, before and a blank after).
#pragma once

#include <string>
#include <string_view>

namespace torv {

struct MessageText {
  int column;
  std::string_view text;
};

// A message as composed for the message line, numbers and names put in.
struct LineMessage {
  int column = 1;
  std::string text;
};

namespace message {

// The source of the relationship labels, and reading the files.
inline constexpr MessageText kRelationshipSource{
    10, "Find Relationships from: 1) RELATIVE File  2) REFERENCE File"};
inline constexpr MessageText kCreatingRelativeTable{28, "Creating RELATIVE Table"};
inline constexpr MessageText kReading{20, "Reading "};  // + type name + kReferenceFileSuffix
inline constexpr std::string_view kReferenceFileSuffix = " REFERENCE File";

// Choosing the destination.
// The destination question's text is built from the destination kinds' answers and labels.
inline constexpr int kSelectColumn = 20;
inline constexpr MessageText kReportFileName{21, "Enter REPORT File Name: "};
inline constexpr MessageText kOpening{31, "Opening file "};              // + the name
inline constexpr MessageText kUnableToOpen{26, "Unable to open file "};  // + the name + "..."
inline constexpr int kUnableToOpenLastColumn = 71;
inline constexpr MessageText kEndOfReport{32, "END of REPORT..."};
// The Status::message_id of the print engine's own messages: a destination whose pages cannot be
// made (a PDF without its writers or its font), whose message says why, is refused with it.
enum class EngineMessage { kPagesCannotBeMade };
inline constexpr int kEndOfReportLastColumn = 49;

// Fitting the page.
inline constexpr MessageText kPageWidth{15, "Page Width is"};  // PW "but" R "is required..."
inline constexpr std::string_view kPageWidthEnd = "is required...Continue?";
inline constexpr MessageText kFormsWidth{15, "Forms Width is"};  // fwidth "but" M+T
inline constexpr std::string_view kFormsWidthEnd = "is required...(Continue)?";
inline constexpr std::string_view kBut = "but";
// Settings that no page can be laid out with; the print does not start.
inline constexpr std::string_view kLineLimitBut = "but at most";  // PW kLineLimitBut max
inline constexpr std::string_view kLineLimitEnd = "can be printed...";
inline constexpr MessageText kFormsLength{15, "Forms Length is"};  // flength "but" min
inline constexpr std::string_view kFormsLengthEnd = "is required...";

// A report file that is a PDF: its pages as printed, or the index set as a book.
inline constexpr MessageText kPdfStyle{14, "PDF File:   1) Report Pages   2) Book Index"};

// The page range.
inline constexpr MessageText kPrintRange{
    9, "Print:   1) Full Report  2) Only ODD Pages  3) Only EVEN Pages"};
inline constexpr MessageText kStartAtBeginning{23, "Start at Beginning of Report? (Y/N)"};
inline constexpr MessageText kFirstPage{25, "Enter First Page to Print="};

// While printing.
inline constexpr std::string_view kPrinting = "Printing ";  // + type name + " Index"
inline constexpr std::string_view kIndexSuffix = " Index";
inline constexpr MessageText kWaitingAtTop{27, "Waiting at Top of page"};  // n "..."
inline constexpr MessageText kWaitingAtPage{25, "Waiting at page"};        // n "line" n "..."
inline constexpr std::string_view kLine = "line";
inline constexpr int kWaitingAtPageLastColumn = 71;
inline constexpr MessageText kErrorWriting{28, "Error writing to "};  // + the name + "..."
inline constexpr MessageText kOldFileKept{24, "The old file is kept as it was"};  // + "..."
inline constexpr MessageText kWaitingForPrinter{20, "Waiting for the printer... (Esc gives up)"};
inline constexpr std::string_view kPageOfStatus = "  page ";  // after the printing status
inline constexpr std::string_view kEllipsis = "...";

}  // namespace message
}  // namespace torv
