/*
 * Sorts a port's target into a path or a kind of spooler command and opens it to match. The target
 * comes from the port's environment variable or its default; after a leading "|", the program and
 * its options choose between a text spooler and a document spooler. The in-memory ports start
 * nothing: their outputs write straight into the Port record that the caller set up and can read
 * afterwards.
 */
#include "platform/printer_ports.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/spooler_pipe.h"

namespace torv {
namespace {

// Splits at white space alone, with no shell quoting: lp -d "My Printer" gives four words, the
// quote marks kept in the last two.
std::vector<std::string> Words(std::string_view command) {
  std::istringstream stream{std::string(command)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

bool AsksForRawOutput(const std::vector<std::string>& words) {
  for (size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "-l" || words[i] == "-oraw") return true;
    if (words[i] == "-o" && i + 1 < words.size() && words[i + 1] == "raw") return true;
  }
  return false;
}

// The environment's target for the port, or the port's default.
std::string TargetOf(const Device& port) {
  const char* value = port.variable != nullptr ? std::getenv(port.variable) : nullptr;
  // A variable set to the empty string counts as unset.
  if (value != nullptr && *value != '\0') return value;
  return std::string(port.default_target);
}

class MachinePorts : public PrinterPorts {
 public:
  std::string Target(const Device& port) override { return TargetOf(port); }
  Status Open(const Device& port, std::unique_ptr<OutputStream>* out) override {
    if (port.variable == nullptr) {  // the screen leads nowhere a port can open
      return Status::Invalid(std::string(port.name) + ": not a printer port");
    }
    std::string target = TargetOf(port);
    PortTargetKind kind = KindOfTarget(target);
    std::vector<std::string> words = Words(std::string_view(target).substr(1));
    if (kind == PortTargetKind::kTextCommand) return StartSpooler(words, SpoolerInput::kText, out);
    if (kind != PortTargetKind::kPath) return StartDocumentSpooler(words, out);
    return RealFileSystem().CreateOutput(target, out);
  }
};

class MemoryPortOutput : public OutputStream {
 public:
  explicit MemoryPortOutput(MemoryPrinterPorts::Port* port) : port_(port) {}
  Status Write(std::string_view bytes, size_t* written) override {
    *written = 0;
    // The count goes up before the lookup, so failing_writes {2} fails the second write after an
    // open, with none of its bytes kept.
    if (port_->failing_writes.count(++port_->writes) != 0) return Status::IoError("not ready");
    port_->bytes.append(bytes);
    *written = bytes.size();
    return Status::Ok();
  }
  Status Close() override {
    port_->end = MemoryPrinterPorts::End::kClosed;
    return port_->close_status;
  }
  void Cancel() override { port_->end = MemoryPrinterPorts::End::kCancelled; }
  std::string Receipt() const override { return port_->receipt; }

 private:
  MemoryPrinterPorts::Port* port_;
};

}  // namespace

// For "|/usr/bin/lp -o raw" the program is cut to lp and the option gives kRawPrintServer; "|"
// alone counts as a text command.
PortTargetKind KindOfTarget(std::string_view target) {
  if (!target.starts_with('|')) return PortTargetKind::kPath;
  std::vector<std::string> words = Words(target.substr(1));
  if (words.empty()) return PortTargetKind::kTextCommand;
  std::string_view program = words[0];
  program.remove_prefix(program.rfind('/') + 1);  // npos + 1 is 0
  if (program != "lp" && program != "lpr") return PortTargetKind::kTextCommand;
  return AsksForRawOutput(words) ? PortTargetKind::kRawPrintServer : PortTargetKind::kPrintServer;
}

PrinterPorts& MachinePrinterPorts() {
  static MachinePorts ports;
  return ports;
}

Status MemoryPrinterPorts::Open(const Device& device, std::unique_ptr<OutputStream>* out) {
  // The output keeps a pointer to this record. Map entries stay put when other ports are added,
  // but this object must outlive the output.
  Port& opened = port(device.name);
  ++opened.opens;
  // A refused open is counted, yet the last job's bytes and end stay as they were.
  if (opened.refuses_open) return Status::IoError(std::string(device.name) + ": off line");
  opened.bytes.clear();
  opened.writes = 0;
  opened.end = End::kOpen;
  *out = std::make_unique<MemoryPortOutput>(&opened);
  return Status::Ok();
}

}  // namespace torv
