// The state of one print run that the output code owns: where the lines go (OutputState) and how
// they are laid out in pages (PageState), with the decoded options and the report type it reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "output/output_channel.h"
#include "platform/file_system.h"
#include "settings/index_options.h"
#include "session/session.h"

namespace torv {

inline constexpr int kLineTextLength = 255;

// OutputKind values.
namespace output_kind {
inline constexpr int kCancelled = 0;
inline constexpr int kScreen = 1;
inline constexpr int kPrinter = 2;
inline constexpr int kFile = 3;
}  // namespace output_kind

struct OutputState {
  int OutputKind = 0;      // 1 screen, 2 printer, 3 file; 0 when the choice was cancelled
  std::string OutputName;  // as stored, with its padding; the channel opens it without that
  // The open destination, the screen included; null before SelectOutput and after CloseOutput.
  std::unique_ptr<OutputStream> OutputChannel;
  int MaxLineWidth = 0;
  std::string ExtraLineFeed;
  ChannelOpener open_channel = OpenOutputChannel;
  std::string line_bytes;   // the output line being sent, kept to reuse its storage
  bool lines_sent = false;  // a line of the index has gone to the channel
};

struct PageState {
  int16_t PageNumber = 0;
  int16_t LineOnPage = -1;  // -1: no page begun; 0: the page is being begun
  int16_t FirstPageToPrint = 0;
  bool OddPagesOnly = false;
  bool EvenPagesOnly = false;
  bool SkipPage = false;
  int LeftMargin = 0;
  int TextWidth = 0;                                         // T
  int ColumnGap = 0;                                         // G
  std::string LineText = std::string(kLineTextLength, ' ');  // positions 1..255
  int LineLength = 0;
  bool InFooting = false;
  bool PauseAtNextPage = false;
  bool WriteAbandoned = false;
  std::string HeadingLine;
  std::string IndexTitle;
};

struct PrintJob {
  PrintJob(Session& session_in, DecodedOptions& options_in, int report_type)
      : session(session_in), options(options_in), ReportType(report_type) {}

  Session& session;
  DecodedOptions& options;  // widened NW and PW live here for the run
  int ReportType;
  bool rid_first = false;  // the INDEX file's first sort key is RID: the RID column is shown
  OutputState output;
  PageState page;

  bool Abandoned() const { return session.LastKeyCode == 27; }
  bool ToScreen() const { return output.OutputKind == output_kind::kScreen; }
  // PrinterParams[index], empty when the block holds no such element.
  std::string_view PrinterParam(size_t index) const;
  // Writes `text` at position `position` (1-based) of LineText; nothing past position 255.
  void PutText(int position, std::string_view text);
};

}  // namespace torv
