/*
 * Turns the text of a key script into a list of steps in one forward pass. Run skips blanks and
 * comments, then hands over to Token, which reads a `~` prefix and chooses between quoted text,
 * the screen step, a named key and a single character. The position at_ and the line count line_
 * are shared by these methods, and the first refusal ends the parse. Steps gather in a local list
 * that reaches the caller only when the whole text was accepted.
 */
#include "platform/key_script.h"

#include <array>
#include <optional>
#include <string>

#include "platform/cp437.h"

namespace torv {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Matched exactly, case included: "Esc" is a key, "esc" is not.
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"F1", keys::Scan(keys::kF1)},
    {"F2", keys::Scan(keys::kF2)},
    {"F3", keys::Scan(keys::kF3)},
    {"F4", keys::Scan(keys::kF4)},
    {"F5", keys::Scan(keys::kF5)},
    {"F6", keys::Scan(keys::kF6)},
    {"F7", keys::Scan(keys::kF7)},
    {"F8", keys::Scan(keys::kF8)},
    {"F9", keys::Scan(keys::kF9)},
    {"F10", keys::Scan(keys::kF10)},
    {"Enter", keys::Char(keys::kEnter)},
    {"Esc", keys::Char(keys::kEsc)},
    {"Tab", keys::Char(keys::kTab)},
    {"BackTab", keys::Scan(keys::kShiftTab)},
    {"Backspace", keys::Char(keys::kBackspace)},
    {"Space", keys::Char(' ')},
    {"Home", keys::Scan(keys::kHome)},
    {"End", keys::Scan(keys::kEnd)},
    {"PgUp", keys::Scan(keys::kPgUp)},
    {"PgDn", keys::Scan(keys::kPgDn)},
    {"Left", keys::Scan(keys::kLeft)},
    {"Right", keys::Scan(keys::kRight)},
    {"Up", keys::Scan(keys::kUp)},
    {"Down", keys::Scan(keys::kDown)},
    {"Ins", keys::Scan(keys::kIns)},
    {"Del", keys::Scan(keys::kDel)},
    {"CtrlEnd", keys::Scan(keys::kCtrlEnd)},
}};

constexpr std::string_view kScreenToken = "screen";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The byte of one UTF-8 character when the text is exactly one character of the PC set.
std::optional<uint8_t> SingleCharacter(std::string_view text) {
  // One byte is taken as the key code as it stands, 128 and above included, without decoding; only
  // longer text must be UTF-8.
  if (text.size() == 1) return static_cast<uint8_t>(text[0]);
  char32_t code_point = 0;
  if (!DecodeOneUtf8(text, &code_point)) return std::nullopt;
  return UnicodeToCp437(code_point);
}

class Parser {
 public:
  Parser(std::string_view text, std::vector<ScriptStep>* steps) : text_(text), steps_(steps) {}

  Status Run() {
    while (SkipBlanksAndComments()) {
      Status s = Token();
      if (!s.ok()) return s;
    }
    return Status::Ok();
  }

 private:
  // False at the end of the text.
  bool SkipBlanksAndComments() {
    while (at_ < text_.size()) {
      char c = text_[at_];
      // Stops at the line break without passing it, so the blank branch below counts the line in
      // the next round.
      if (c == '#') {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else if (IsBlank(c)) {
        if (c == '\n') ++line_;
        ++at_;
      } else {
        // Token relies on this: at_ is in range and at neither a blank nor a `#`.
        return true;
      }
    }
    return false;
  }

  Status Token() {
    bool busy = false;
    // `~` is a prefix only when something follows it directly. At the end of the text, or before a
    // blank or a `#`, it stays a word of its own and is refused below. In `~~` the first sets busy
    // and the second becomes the word, which ends as character 126.
    if (text_[at_] == '~' && at_ + 1 < text_.size() && !IsBlank(text_[at_ + 1]) &&
        text_[at_ + 1] != '#') {
      busy = true;
      ++at_;
    }
    if (text_[at_] == '"') return QuotedText(busy);
    size_t start = at_;
    while (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '#') ++at_;
    // Never empty, since at_ starts on a character that is neither blank nor `#`. A `#` also ends
    // a word: `F1#x` is F1 and a comment.
    std::string_view word = text_.substr(start, at_ - start);
    // `~screen` does not match here and falls through to the unknown token, because a screen step
    // has no busy form.
    if (word == kScreenToken && !busy) {
      steps_->push_back(ScriptStep{ScriptStep::Kind::kScreen, Key{}, false});
      return Status::Ok();
    }
    if (word == "~" && !busy) return Refuse("~ needs a key after it", std::string(word));
    for (const NamedKey& named : kNamedKeys) {
      if (named.name == word) return Push(named.key, busy);
    }
    if (std::optional<uint8_t> byte = SingleCharacter(word)) return Push(keys::Char(*byte), busy);
    // The prefix was consumed above, so it is put back to show the token as it was written.
    return Refuse("unknown token", (busy ? "~" : "") + std::string(word));
  }

  Status QuotedText(bool busy) {
    // Text may run over several lines; an unterminated one is reported at the line where it
    // opened, not at the end of the script.
    size_t start_line = line_;
    ++at_;  // the opening quote
    std::string bytes;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c == '\n') ++line_;
      // The escaped character is taken here, so an escaped quote never reaches the loop's test for
      // the closing one. `\"` gives one byte, while `\n` gives two, the backslash and the n.
      if (c == '\\' && at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\\')) {
        c = text_[at_++];
      }
      bytes.push_back(c);
    }
    if (at_ >= text_.size()) {
      return Status::Invalid("line " + std::to_string(start_line) + ": unterminated text");
    }
    ++at_;  // the closing quote
    // Without this, `"ab"F1` would be read as two tokens.
    if (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '#') {
      return Status::Invalid("line " + std::to_string(line_) +
                             ": white space must follow a closing quote");
    }
    return PushText(bytes, busy);
  }

  // Each character of a text; UTF-8 glyphs of the PC set become their bytes.
  Status PushText(std::string_view bytes, bool busy) {
    // An empty text adds no steps and is accepted.
    while (!bytes.empty()) {
      size_t length = Utf8Length(bytes);
      std::optional<uint8_t> byte = SingleCharacter(bytes.substr(0, length));
      if (!byte) {
        return Refuse("no key for the character in text", std::string(bytes.substr(0, length)));
      }
      // Push has no failing path, so its result needs no check.
      Push(keys::Char(*byte), busy);
      bytes.remove_prefix(length);
    }
    return Status::Ok();
  }

  Status Push(Key key, bool busy) {
    steps_->push_back(ScriptStep{ScriptStep::Kind::kKey, key, busy});
    return Status::Ok();
  }

  Status Refuse(std::string_view fault, const std::string& token) const {
    return Status::Invalid("line " + std::to_string(line_) + ": " + std::string(fault) + " \"" +
                           token + "\"");
  }

  // A view, not a copy: the script text must outlive the parser.
  std::string_view text_;
  std::vector<ScriptStep>* steps_;
  size_t at_ = 0;
  size_t line_ = 1;
};

}  // namespace

Status ParseKeyScript(std::string_view text, std::vector<ScriptStep>* steps) {
  std::vector<ScriptStep> parsed;
  Status s = Parser(text, &parsed).Run();
  // Replaces the caller's list rather than adding to it; after a refusal that list is as it was.
  if (s.ok()) *steps = std::move(parsed);
  return s;
}

}  // namespace torv
