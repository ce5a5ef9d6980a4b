// The input of the spooler-pipe fuzz target, which the seed corpus tool writes too: what the
// spooler (fuzz/spooler_reader.cpp) does, how long the writer's watcher waits, and the writes.
//
//   3 bytes  the spooler's count (little-endian): the bytes it reads; 0xFFFFFF reads to the end
//   byte     bit 0 it closes its input when it stops reading, bits 1-2 its wait then (kDelaysMs),
//            bits 3-4 its exit status, bit 5 it takes bytes as they are (else code page 437 text,
//            sent as UTF-8)
//   byte     bit 0 the watcher's patience: the reports it waits through before it gives up
//   byte     the length (mod 64) of the text the spooler writes on its standard error, then it
//   rest     writes: a length byte (mod 64; 0 ends them), a u16 repeat (mod 2048, plus 1) and
//            the bytes, sent that many times over in one write
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/datafiles_fuzz_support.h"

namespace torv::fuzzing {

struct SpoolerPipeInput {
  static constexpr long kReadsToTheEnd = 0xFFFFFF;
  static constexpr long kWaitsUntilEnded = -1;
  static constexpr long kDelaysMs[] = {0, 2, 10, kWaitsUntilEnded};

  struct Write {
    std::string piece;
    uint16_t repeat = 0;  // sent repeat % 2048 + 1 times
    std::string Bytes() const {
      std::string bytes;
      for (int i = 0; i < repeat % 2048 + 1; ++i) bytes += piece;
      return bytes;
    }
  };

  long count = kReadsToTheEnd;
  uint8_t how = 0;
  uint8_t patience = 0;
  std::string text;
  std::vector<Write> writes;

  bool closes() const { return (how & 1) != 0; }
  long delay_ms() const { return kDelaysMs[(how >> 1) & 3]; }
  int status() const { return (how >> 3) & 3; }
  bool takes_bytes() const { return (how & 0x20) != 0; }

  static SpoolerPipeInput Take(Input& input) {
    SpoolerPipeInput taken;
    taken.count = input.Byte();
    taken.count |= static_cast<long>(input.U16()) << 8;
    taken.how = input.Byte();
    taken.patience = input.Byte() & 1;
    taken.text = input.Take(input.Byte() % 64);
    for (std::string_view piece; !(piece = input.Take(input.Byte() % 64)).empty();) {
      taken.writes.push_back({std::string(piece), input.U16()});
    }
    return taken;
  }
  // The bytes that Take reads back; texts and pieces past 63 bytes do not fit.
  std::string Encode() const {
    std::string bytes(1, static_cast<char>(count & 0xFF));
    PutU16(bytes, static_cast<uint16_t>(count >> 8));
    bytes.push_back(static_cast<char>(how));
    bytes.push_back(static_cast<char>(patience));
    bytes.push_back(static_cast<char>(text.size()));
    bytes += text;
    for (const Write& write : writes) {
      bytes.push_back(static_cast<char>(write.piece.size()));
      bytes += write.piece;
      PutU16(bytes, write.repeat);
    }
    return bytes;
  }
};

}  // namespace torv::fuzzing
