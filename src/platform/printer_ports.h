// The printer ports of the machine, behind one small interface: the real ports follow the device
// table's environment variables to a spooler or a path; MemoryPrinterPorts is the fake that tests
// use, which keeps each port's bytes and can be told to fail.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/devices.h"
#include "platform/file_system.h"
#include "platform/status.h"

namespace torv {

// What a port's target leads to. The print server's own client (a command whose program is `lp` or
// `lpr`) prints a PDF exactly on any printer the server drives, so it is given the pages as a PDF;
// asked for raw output (`-o raw` or `-l` among its words) it passes bytes on to the printer, so
// it is given the printer's bytes, as a path is. Any other command reads text.
enum class PortTargetKind { kPath, kPrintServer, kRawPrintServer, kTextCommand };

PortTargetKind KindOfTarget(std::string_view target);

class PrinterPorts {
 public:
  virtual ~PrinterPorts() = default;
  // Where the port leads: "|" and a spooler command, or a path.
  virtual std::string Target(const Device& port) = 0;
  // Opens the target of a printer port: a spooler (failing when it cannot be started; the print
  // server's client is started only at the close, with the finished document) or a path, which
  // is written as FileSystem::CreateOutput writes it (a file is replaced when the output is
  // closed, a device written directly).
  virtual Status Open(const Device& port, std::unique_ptr<OutputStream>* out) = 0;
};

// The machine's ports: spoolers are started without a shell, paths go through the real files.
PrinterPorts& MachinePrinterPorts();

class MemoryPrinterPorts : public PrinterPorts {
 public:
  enum class End { kOpen, kClosed, kCancelled };
  struct Port {
    std::string target;  // where it leads; empty unless a test says
    std::string bytes;
    bool refuses_open = false;
    std::set<int> failing_writes;  // write calls that fail and keep nothing, counted from 1
    Status close_status;           // what ending the port's job reports
    std::string receipt;           // what the port answers when its job has ended
    int opens = 0;
    int writes = 0;
    End end = End::kOpen;
  };

  std::string Target(const Device& port) override { return this->port(port.name).target; }
  Status Open(const Device& port, std::unique_ptr<OutputStream>* out) override;
  // The state of a port by its name ("LPT1:"); made on first use.
  Port& port(std::string_view name) { return ports_[std::string(name)]; }

 private:
  std::map<std::string, Port> ports_;
};

}  // namespace torv
