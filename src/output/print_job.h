// The state of one print run that the output code owns: where the lines go (OutputState) and how
// they are laid out in pages (PageState), with the decoded options and the report type it reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "settings/index_options.h"
#include "shell/session.h"

namespace torv {

inline constexpr int kLineTextLength = 255;

struct OutputState {
  int OutputKind = 0;  // 1 screen, 2 printer, 3 file; 0 when the choice was cancelled
  std::string OutputName;
  std::unique_ptr<OutputStream> OutputChannel;  // null for the screen
  int MaxLineWidth = 0;
  std::string ExtraLineFeed;
};

struct PageState {
  int16_t PageNumber = 0;
  int16_t LineOnPage = -1;  // -1: no page begun; 0: the page is being begun
  int16_t FirstPageToPrint = 0;
  bool OddPagesOnly = false;
  bool EvenPagesOnly = false;
  bool SkipPage = false;
  int LeftMargin = 0;
  int TextWidth = 0;  // T
  int ColumnGap = 0;  // G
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
  // Writes `text` at position `position` (1-based) of LineText; nothing past position 255.
  void PutText(int position, std::string_view text);
};

}  // namespace torv
