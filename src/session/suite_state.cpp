// The state file's layout, all integers little-endian:
//   "TORVSTAT" u16 version=1, i16 BeepFrequency, i16 BeepDuration, i16 Reserved1, text BoxChars,
//   i16-array ColorFg, i16-array ColorBg, text-array PrinterParams, FileNames, ProgramOptions,
//   Reserved2; nothing after the last member.
//   text = u16 length + bytes; i16-array = u16 count + i16s; text-array = u16 count + texts.
#include "session/suite_state.h"

#include <algorithm>
#include <cstdint>

namespace torv {
namespace {

constexpr std::string_view kMagic = "TORVSTAT";
constexpr uint16_t kVersion = 1;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool U16(uint16_t* value) {
    if (bytes_.size() - position_ < 2) return false;
    *value = static_cast<uint16_t>(static_cast<uint8_t>(bytes_[position_]) |
                                   (static_cast<uint8_t>(bytes_[position_ + 1]) << 8));
    position_ += 2;
    return true;
  }
  bool I16(int16_t* value) {
    uint16_t raw;
    if (!U16(&raw)) return false;
    *value = static_cast<int16_t>(raw);
    return true;
  }
  bool Text(std::string* text) {
    uint16_t length;
    if (!U16(&length) || bytes_.size() - position_ < length) return false;
    text->assign(bytes_.substr(position_, length));
    position_ += length;
    return true;
  }
  // Arrays are read element by element, so a count far larger than the file fails as soon as
  // the bytes run out instead of reserving memory for it.
  bool I16Array(std::vector<int16_t>* values) {
    uint16_t count;
    if (!U16(&count)) return false;
    values->clear();
    for (uint16_t i = 0; i < count; ++i) {
      int16_t value;
      if (!I16(&value)) return false;
      values->push_back(value);
    }
    return true;
  }
  bool TextArray(std::vector<std::string>* texts) {
    uint16_t count;
    if (!U16(&count)) return false;
    texts->clear();
    for (uint16_t i = 0; i < count; ++i) {
      std::string text;
      if (!Text(&text)) return false;
      texts->push_back(std::move(text));
    }
    return true;
  }
  // A file that ends inside the magic is short; one that differs there is something else.
  Status Magic() {
    if (bytes_.substr(0, kMagic.size()) != kMagic) {
      return kMagic.substr(0, bytes_.size()) == bytes_
                 ? Status::Invalid("file is short")
                 : Status::Invalid("wrong magic: not a state file");
    }
    position_ = kMagic.size();
    return Status::Ok();
  }
  bool AtEnd() const { return position_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
};

void PutU16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}
// A count or length field holds at most 65535; what lies beyond cannot travel in the block, and
// the count written always matches the elements that follow.
constexpr size_t kMaxCount = 0xFFFF;

void PutText(std::string& out, const std::string& text) {
  size_t length = std::min(text.size(), kMaxCount);
  PutU16(out, static_cast<uint16_t>(length));
  out.append(text, 0, length);
}
void PutI16Array(std::string& out, const std::vector<int16_t>& values) {
  size_t count = std::min(values.size(), kMaxCount);
  PutU16(out, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) PutU16(out, static_cast<uint16_t>(values[i]));
}
void PutTextArray(std::string& out, const std::vector<std::string>& texts) {
  size_t count = std::min(texts.size(), kMaxCount);
  PutU16(out, static_cast<uint16_t>(count));
  for (size_t i = 0; i < count; ++i) PutText(out, texts[i]);
}

// A filled block must hold what start-up reads without checking.
Status CheckFilledBlock(const SuiteState& s) {
  if (s.BoxChars.size() < 8) return Status::Invalid("fewer than 8 box characters");
  if (s.ColorFg.size() < 12 || s.ColorBg.size() < 12)
    return Status::Invalid("fewer than 12 entries in a colour array");
  if (s.PrinterParams.size() < 6) return Status::Invalid("fewer than 6 printer parameters");
  if (s.PrinterParams[0].size() < 4)
    return Status::Invalid("printer parameter 0 holds fewer than 4 characters");
  if (s.FileNames.size() < 15) return Status::Invalid("fewer than 15 file names");
  if (s.ProgramOptions.size() < 5) return Status::Invalid("fewer than 5 program option texts");
  return Status::Ok();
}

}  // namespace

Status DecodeSuiteState(std::string_view bytes, SuiteState* state) {
  Reader in(bytes);
  Status magic = in.Magic();
  if (!magic.ok()) return magic;
  uint16_t version;
  if (!in.U16(&version)) return Status::Invalid("file is short");
  if (version != kVersion) return Status::Invalid("unknown version " + std::to_string(version));
  SuiteState s;
  bool complete = in.I16(&s.BeepFrequency) && in.I16(&s.BeepDuration) && in.I16(&s.Reserved1) &&
                  in.Text(&s.BoxChars) && in.I16Array(&s.ColorFg) && in.I16Array(&s.ColorBg) &&
                  in.TextArray(&s.PrinterParams) && in.TextArray(&s.FileNames) &&
                  in.TextArray(&s.ProgramOptions) && in.TextArray(&s.Reserved2);
  if (!complete) return Status::Invalid("file is short");
  if (!in.AtEnd()) return Status::Invalid("bytes follow the last member");
  if (s.BeepFrequency != 0) {
    Status filled = CheckFilledBlock(s);
    if (!filled.ok()) return filled;
  }
  *state = std::move(s);
  return Status::Ok();
}

std::string EncodeSuiteState(const SuiteState& s) {
  std::string out(kMagic);
  PutU16(out, kVersion);
  PutU16(out, static_cast<uint16_t>(s.BeepFrequency));
  PutU16(out, static_cast<uint16_t>(s.BeepDuration));
  PutU16(out, static_cast<uint16_t>(s.Reserved1));
  PutText(out, s.BoxChars);
  PutI16Array(out, s.ColorFg);
  PutI16Array(out, s.ColorBg);
  PutTextArray(out, s.PrinterParams);
  PutTextArray(out, s.FileNames);
  PutTextArray(out, s.ProgramOptions);
  PutTextArray(out, s.Reserved2);
  return out;
}

Status ReadStateFile(FileSystem& files, const std::string& path, SuiteState* state) {
  std::string bytes;
  Status read = files.ReadWholeFile(path, &bytes);
  // Only a missing file means that no block was handed over: a link loop, a folder or a file
  // that cannot be read is refused with the machine's reason.
  if (read.code() == Status::Code::kNotFound) {
    *state = SuiteState();
    return Status::Ok();
  }
  if (!read.ok()) return read;
  Status decoded = DecodeSuiteState(bytes, state);
  if (!decoded.ok()) return Status::Invalid(path + ": " + decoded.message());
  return Status::Ok();
}

}  // namespace torv
