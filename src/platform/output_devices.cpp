/*
 * Opens a printer port by name: FindPort picks its row in a fixed table, TargetOf settles where
 * the output goes, and the target's first character decides between a spooler process and a path
 * opened through the given file system. The environment is read at each opening, so a changed
 * variable takes effect at the next one.
 */
#include "platform/output_devices.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/spooler_pipe.h"

namespace torv {
namespace {

struct PrinterPort {
  std::string_view name;
  // A plain C string because getenv needs the terminating zero.
  const char* variable;
  std::string_view default_target;
};

constexpr std::array<PrinterPort, 4> kPrinterPorts = {{
    {"LPT1:", "TORVANE_LPT1", "|lp -s"},
    {"LPT2:", "TORVANE_LPT2", "|lp -s -d LPT2"},
    {"COM1:", "TORVANE_COM1", "/dev/ttyS0"},
    {"COM2:", "TORVANE_COM2", "/dev/ttyS1"},
}};

const PrinterPort* FindPort(std::string_view name) {
  for (const PrinterPort& port : kPrinterPorts) {
    // The colon is part of the name: "LPT1" finds nothing.
    if (port.name == name) return &port;
  }
  return nullptr;
}

std::vector<std::string> Words(std::string_view command) {
  std::istringstream stream{std::string(command)};
  std::vector<std::string> words;
  // Quotes have no meaning here: `-t "a b"` becomes three words, `-t`, `"a` and `b"`.
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The environment's target for the port, or the port's default.
std::string TargetOf(const PrinterPort& port) {
  const char* value = std::getenv(port.variable);
  if (value != nullptr && *value != '\0') return value;
  return std::string(port.default_target);
}

}  // namespace

Status OpenPrinterPort(std::string_view name, FileSystem& files,
                       std::unique_ptr<OutputStream>* out) {
  const PrinterPort* port = FindPort(name);
  if (port == nullptr) return Status::Invalid(std::string(name) + ": not a printer port");
  std::string target = TargetOf(*port);
  if (!target.empty() && target.front() == '|') {
    // The bar is dropped first: "|lp -s" starts the words lp and -s.
    return StartSpooler(Words(std::string_view(target).substr(1)), out);
  }
  return files.CreateOutput(target, out);
}

}  // namespace torv
