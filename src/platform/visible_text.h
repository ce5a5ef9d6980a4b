// Texts from outside (file names from the settings block, arguments, a spooler's complaint, names
// read from a file) as they may be shown on the screen or written to standard error: control bytes
// become visible escapes, so a name can never clear or recolour the terminal. Bytes 0x80-0xFF are
// letters of the PC character set and stay as they are, but for the pair that is a C1 control in
// UTF-8 (0xC2 and 0x80-0x9F: U+009B is a terminal's CSI, as Esc [ is), which is escaped too.
#pragma once

#include <string>
#include <string_view>

namespace torv {

// Each byte below 0x20 and 0x7F as \xHH (lower-case hex, "\x1b" for Esc), and a C1 control in
// UTF-8 as its two bytes so ("\xc2\x9b"); every other byte unchanged, so an ordinary name is its
// own visible form.
std::string VisibleText(std::string_view text);

}  // namespace torv
