// The input of the whole-print fuzz target, which the seed corpus tool writes too: the answers of
// `torvridx print`, where it prints, the printer settings, the index options and the five files.
//
//   byte  run: bits 0-1 labels (0 none, 1 relative, 2 and 3 reference), bits 2-3 pages (0 and 3
//         all, 1 odd, 2 even), bit 4 --fit, bit 5 --from
//   byte  where it prints (PrintTo): 0-83 a text file, 84-167 the screen, 168-252 the printer
//         port LPT1:, 253 a PDF file, 254 LPT1: leading to a PDF document, 255 LPT1: leading to
//         the print server's client, which gets PDF pages. A PDF costs a thousand times a text
//         (the font lookup), so three inputs in 256 make one.
//   u16   the page of --from
//   byte  the printer port: bits 0-1 where it leads when it gets text (a stream, a command, a
//         file, a raw print queue), bits 2-4 the write call that fails (0: none), bit 5 its close
//         fails, bit 6 it refuses to open
//   21    the index option record (the block's shared copy)
//   4     PrinterParams[0]: setup number, table code, forms width, forms length
//   5 ×   PrinterParams[1] to [5], the setup's control texts: a length byte (mod 8) and the text
//   4 ×   the NAME, MISC, INDEX and REFERENCE files: their length (u16 mod 2048) and bytes
//   rest  the RELATIVE file
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fuzz/datafiles_fuzz_support.h"

namespace torv::fuzzing {

enum class PrintTo { kTextFile, kScreen, kPrinter, kPdfFile, kPdfPrinter, kPrintServer };

struct PrintRunInput {
  static constexpr size_t kLongestFile = 2047;
  static constexpr int kControlTexts = 5;

  uint8_t run = 0;
  uint8_t where = 0;
  uint16_t from = 0;
  uint8_t port = 0;
  std::array<uint8_t, 21> options{};
  std::array<uint8_t, 4> printer{};
  std::array<std::string, kControlTexts> control_texts;
  std::string name, misc, index, reference, relative;

  PrintTo to() const {
    return where < 84    ? PrintTo::kTextFile
           : where < 168 ? PrintTo::kScreen
           : where < 253 ? PrintTo::kPrinter
           : where < 254 ? PrintTo::kPdfFile
           : where < 255 ? PrintTo::kPdfPrinter
                         : PrintTo::kPrintServer;
  }
  int port_target() const { return port & 3; }
  int failing_write() const { return (port >> 2) & 7; }
  bool close_fails() const { return (port & 0x20) != 0; }
  bool port_refuses_open() const { return (port & 0x40) != 0; }

  static PrintRunInput Take(Input& input) {
    PrintRunInput taken;
    taken.run = input.Byte();
    taken.where = input.Byte();
    taken.from = input.U16();
    taken.port = input.Byte();
    for (uint8_t& byte : taken.options) byte = input.Byte();
    for (uint8_t& byte : taken.printer) byte = input.Byte();
    for (std::string& text : taken.control_texts) text = input.Take(input.Byte() % 8);
    for (std::string* file : {&taken.name, &taken.misc, &taken.index, &taken.reference}) {
      *file = input.Take(input.U16() % (kLongestFile + 1));
    }
    taken.relative = input.Rest();
    return taken;
  }
  // The bytes that Take reads back; control texts past 7 bytes and files past kLongestFile do not
  // fit.
  std::string Encode() const {
    std::string bytes{static_cast<char>(run), static_cast<char>(where)};
    PutU16(bytes, from);
    bytes.push_back(static_cast<char>(port));
    bytes.append(options.begin(), options.end());
    bytes.append(printer.begin(), printer.end());
    for (const std::string& text : control_texts) {
      bytes.push_back(static_cast<char>(text.size()));
      bytes += text;
    }
    for (const std::string* file : {&name, &misc, &index, &reference}) {
      PutU16(bytes, static_cast<uint16_t>(file->size()));
      bytes += *file;
    }
    return bytes + relative;
  }
};

}  // namespace torv::fuzzing
