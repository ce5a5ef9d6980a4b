/*
 * Checks how a state block becomes bytes and comes back, first in memory and then through a file.
 * FilledBlock supplies a block that passes the size checks; tests damage either the block before
 * encoding or the bytes after it, and Refusal returns the decoder's message for comparison. The
 * file tests separate a missing file, which gives a blank block, from one that exists but cannot
 * be read.
 */
#include "session/suite_state.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace torv {
namespace {

// A filled block with every kind of member, bytes of every value included.
SuiteState FilledBlock() {
  SuiteState s;
  s.BeepFrequency = 800;
  s.BeepDuration = 2;
  s.Reserved1 = -12345;
  // The sizes from here on (8, 12, 12, 6, 15 and 5) are the smallest a filled block may have, so
  // losing one entry is enough for a refusal.
  s.BoxChars = "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC";
  s.ColorFg.assign(12, 7);
  s.ColorBg.assign(12, 1);
  s.ColorFg[11] = -1;
  // The length is given because the second byte is zero and would otherwise end the text after one
  // character.
  s.PrinterParams = {std::string("\x01\x00\x50\x42", 4), "", "", "\r\n", "\f", "\xFF"};
  s.FileNames.assign(15, std::string(14, ' '));
  s.ProgramOptions.assign(5, "");
  for (int byte = 0; byte < 256; ++byte) s.Reserved2.push_back(std::string(1, char(byte)));
  return s;
}

// Decodes into a block marked with 99, so that a decoder which stored members before it met the
// error would be caught.
std::string Refusal(std::string_view bytes) {
  SuiteState state;
  state.BeepDuration = 99;
  Status s = DecodeSuiteState(bytes, &state);
  if (s.ok()) return "accepted";
  EXPECT_EQ(state.BeepDuration, 99) << "a refused file changes nothing";
  return s.message();
}

TEST(SuiteStateCodec, RoundTripsByteForByte) {
  std::string bytes = EncodeSuiteState(FilledBlock());
  SuiteState decoded;
  ASSERT_TRUE(DecodeSuiteState(bytes, &decoded).ok());
  EXPECT_EQ(decoded, FilledBlock());
  EXPECT_EQ(EncodeSuiteState(decoded), bytes);
  // Numbers are stored low byte first: after the eight magic bytes come version 1 and
  // BeepFrequency, 0x20 + 0x03 * 256 = 800.
  EXPECT_EQ(bytes.substr(0, 12), std::string("TORVSTAT\x01\x00\x20\x03", 12));
}

TEST(SuiteStateCodec, ABlankBlockNeedsNoMembers) {
  SuiteState blank;
  // A filled block with one file name would be refused; a blank one is accepted and still keeps
  // the name.
  blank.FileNames = {"only one"};
  SuiteState decoded;
  ASSERT_TRUE(DecodeSuiteState(EncodeSuiteState(blank), &decoded).ok());
  EXPECT_EQ(decoded, blank);
}

TEST(SuiteStateCodec, AnArrayBeyondWhatACountHoldsIsWrittenWithAMatchingCount) {
  SuiteState block = FilledBlock();
  // A count has two bytes, so 70000 would wrap to 4464 and the remaining texts would be misread;
  // the array is cut to 65535 instead.
  block.Reserved2.assign(70000, "r");
  SuiteState decoded;
  ASSERT_TRUE(DecodeSuiteState(EncodeSuiteState(block), &decoded).ok());
  EXPECT_EQ(decoded.Reserved2.size(), 65535u);
}

TEST(SuiteStateCodec, RefusesMalformedFiles) {
  std::string good = EncodeSuiteState(FilledBlock());
  std::string other_version = good;
  other_version[8] = 2;
  // Reserved2 is written last, and when empty it is only its two-byte count, so the final two
  // bytes are that count.
  std::string huge_count = EncodeSuiteState(SuiteState{});
  huge_count[huge_count.size() - 2] = '\xFF';  // Reserved2 claims 65535 texts
  huge_count[huge_count.size() - 1] = '\xFF';

  EXPECT_EQ(Refusal(""), "file is short");
  EXPECT_EQ(Refusal("TORV"), "file is short");
  EXPECT_EQ(Refusal("TORVSTAT\x01"), "file is short");
  EXPECT_EQ(Refusal(good.substr(0, good.size() - 1)), "file is short");
  EXPECT_EQ(Refusal(good + '\0'), "bytes follow the last member");
  EXPECT_EQ(Refusal("TORVSTAX" + good.substr(8)), "wrong magic: not a state file");
  // Also shorter than the magic, but it already differs from it; "file is short" is kept for bytes
  // that match as far as they go, like "TORV".
  EXPECT_EQ(Refusal("PK\x03\x04"), "wrong magic: not a state file");
  EXPECT_EQ(Refusal(other_version), "unknown version 2");
  EXPECT_EQ(Refusal(huge_count), "file is short");
}

TEST(SuiteStateCodec, RefusesAFilledBlockWithTooFewMembers) {
  struct Case {
    void (*damage)(SuiteState&);
    const char* message;
  } cases[] = {
      {[](SuiteState& s) { s.BoxChars.resize(7); }, "fewer than 8 box characters"},
      {[](SuiteState& s) { s.ColorFg.resize(11); }, "fewer than 12 entries in a colour array"},
      {[](SuiteState& s) { s.ColorBg.resize(11); }, "fewer than 12 entries in a colour array"},
      {[](SuiteState& s) { s.PrinterParams.resize(5); }, "fewer than 6 printer parameters"},
      {[](SuiteState& s) { s.PrinterParams[0].resize(3); },
       "printer parameter 0 holds fewer than 4 characters"},
      {[](SuiteState& s) { s.FileNames.resize(14); }, "fewer than 15 file names"},
      {[](SuiteState& s) { s.ProgramOptions.resize(4); }, "fewer than 5 program option texts"},
  };
  for (const Case& c : cases) {
    SuiteState s = FilledBlock();
    c.damage(s);
    EXPECT_EQ(Refusal(EncodeSuiteState(s)), c.message);
    s.BeepFrequency = 0;
    EXPECT_EQ(Refusal(EncodeSuiteState(s)), "accepted") << "a blank block is not checked";
  }
}

TEST(StateFile, MissingIsBlankAndRefusalsNameTheFile) {
  MemoryFileSystem files;
  SuiteState state = FilledBlock();
  // The block starts filled, so a read that left it untouched would fail the comparison below.
  ASSERT_TRUE(ReadStateFile(files, "/x/TORVANE.STA", &state).ok());
  EXPECT_EQ(state, SuiteState()) << "no file: a blank block";

  files.files()["/x/TORVANE.STA"] = "TORVSTAT";
  Status s = ReadStateFile(files, "/x/TORVANE.STA", &state);
  EXPECT_EQ(s.message(), "/x/TORVANE.STA: file is short");

  files.files()["/x/TORVANE.STA"] = EncodeSuiteState(FilledBlock());
  ASSERT_TRUE(ReadStateFile(files, "/x/TORVANE.STA", &state).ok());
  EXPECT_EQ(state, FilledBlock());
}

// Only a missing state file means that nothing was handed over; a link loop, a folder or an
// unreadable file is refused with the machine's reason, so that nothing replaces it with a blank
// block.
TEST(StateFile, ALinkLoopAFolderOrAnUnreadableFileIsRefusedNotTakenForMissing) {
  namespace fs = std::filesystem;
  // mkdtemp overwrites the six X characters in place, so it is given the string's own buffer.
  std::string folder = (fs::temp_directory_path() / "torv-state-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  std::string path = folder + "/TORVANE.STA";
  struct Case {
    const char* what;
    std::string reason;  // empty: a blank block
  } cases[] = {
      {"missing", ""},
      {"a link loop", "Too many levels of symbolic links"},
      {"a folder", "is a directory"},
      {"unreadable", "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string_view what = c.what;
    if (what == "unreadable" && ::geteuid() == 0) continue;  // the superuser reads it anyway
    fs::remove_all(path);
    if (what == "a link loop") {
      // Each link points at the other, so following either one never reaches a file.
      fs::create_symlink(folder + "/other", path);
      fs::create_symlink(path, folder + "/other");
    }
    if (what == "a folder") fs::create_directory(path);
    if (what == "unreadable") {
      // The temporary stream closes at the end of this statement, so the bytes are written before
      // the permissions are taken away.
      std::ofstream(path) << EncodeSuiteState(FilledBlock());
      ::chmod(path.c_str(), 0);
    }
    SuiteState state = FilledBlock();
    Status s = ReadStateFile(RealFileSystem(), path, &state);
    if (c.reason.empty()) {
      EXPECT_TRUE(s.ok()) << s.message();
      EXPECT_EQ(state, SuiteState());
    } else {
      EXPECT_EQ(s.code(), Status::Code::kIoError);
      EXPECT_EQ(s.message(), path + ": " + c.reason);
    }
    // Only the loop case makes this second link; removing a path that does not exist does nothing.
    fs::remove(folder + "/other");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace torv
