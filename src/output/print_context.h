// What a print run takes from the program around it: the machine's services, the settings block
// and the printer's forms. It holds no console: the program's own screen, when the run prints on
// it, is a stream that the caller opens (the screens draw it; a run from a script sends it to
// standard output), so the print engine never draws.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "html/living_persons.h"
#include "platform/file_system.h"
#include "platform/printer_ports.h"
#include "platform/status.h"
#include "session/suite_state.h"
#include "settings/book_settings.h"

namespace torv {

struct WebChoice {
  BookSettings settings;
  LivingChoice living = LivingChoice::kHide;
};

using ScreenOpener = std::function<Status(std::unique_ptr<OutputStream>*)>;

struct PrintContext {
  PrintContext(FileSystem& files_in, PrinterPorts& ports_in, SuiteState& suite_in)
      : files(files_in), ports(ports_in), suite(suite_in) {}

  FileSystem& files;
  PrinterPorts& ports;
  SuiteState& suite;
  int forms_width = 0;   // fwidth
  int forms_length = 0;  // flength
  ScreenOpener open_screen;
  // The book asked for, with its settings: a PDF file gets the index set as a book instead of
  // its pages.
  std::optional<BookSettings> book;
  // The web index asked for: a file name gets a folder of web pages, with the book's title,
  // headnote and filing, and the living persons shown by the choice.
  std::optional<WebChoice> web;

  // PrinterParams[index], empty when the block holds no such element.
  std::string_view PrinterParam(size_t index) const {
    return index < suite.PrinterParams.size() ? std::string_view(suite.PrinterParams[index])
                                              : std::string_view();
  }
};

}  // namespace torv
