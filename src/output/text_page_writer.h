// The pages of a text report: a printer's or a file's bytes, or the screen's lines. Each line is
// cut to what the destination takes and ended the destination's way; the eject text is sent as
// it is. For a printer or a file the output begins with the printer's set-up texts, for the screen
// with a carriage return that puts the cursor at the start of its row.
#pragma once

#include <string>

#include "output/page_writer.h"

namespace torv {

struct TextLayout {
  std::string start;
  int max_line_width = 0;
  std::string line_end;
};

class TextPageWriter : public PageWriter {
 public:
  explicit TextPageWriter(TextLayout layout) : layout_(std::move(layout)) {}

  void Begin(std::string& out) override { out += layout_.start; }
  void Line(std::string_view page_line, std::string& out) override;
  void Eject(std::string_view eject, std::string& out) override { out += eject; }
  void PageEnd(std::string&) override {}
  Status Finish(std::string&) override { return Status::Ok(); }

 private:
  TextLayout layout_;
};

}  // namespace torv
