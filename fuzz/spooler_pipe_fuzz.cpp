// The spooler pipe's writer against a spooler (fuzz/spooler_reader.cpp) that reads as many bytes
// as the input says and then stops reading, closes its end or exits. Every write and the close
// end (the watcher gives a wait up after a few reports), a failure stays a failure when the rest
// is written again, and the job never counts as printed unless the spooler took every byte and
// exited with status 0; a spooler that reads everything and ends well is never failed.
//
// The input's layout is in fuzz/spooler_pipe_input.h.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/spooler_pipe_input.h"
#include "platform/cp437.h"
#include "platform/spooler_pipe.h"

namespace {

using namespace torv;

using fuzzing::SpoolerPipeInput;

// A fault: says which and stops the run.
void Require(bool holds, const char* fault) {
  if (holds) return;
  std::fprintf(stderr, "spooler_pipe_fuzz: %s\n", fault);
  std::abort();
}

std::string ReaderPath() {
  char path[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  Require(length > 0, "the program's own path is not known");
  std::string exe(path, static_cast<size_t>(length));
  return exe.substr(0, exe.rfind('/') + 1) + "spooler_reader";
}

class PatientWatcher : public WaitWatcher {
 public:
  explicit PatientWatcher(int patience) : patience_(patience) {}
  bool KeepWaiting(int) override {
    if (++reports_ <= patience_) return true;
    refused_ = true;
    return false;
  }
  bool refused() const { return refused_; }

 private:
  int patience_;
  int reports_ = 0;
  bool refused_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string reader = ReaderPath();
  fuzzing::Input input(data, size);
  SpoolerPipeInput in = SpoolerPipeInput::Take(input);
  long count = in.count;
  bool reads_all = count == SpoolerPipeInput::kReadsToTheEnd;
  PatientWatcher watcher(in.patience);
  // A word of the command line ends at its first NUL.
  std::string text = in.text.substr(0, in.text.find('\0'));

  std::unique_ptr<OutputStream> spooler;
  Require(StartSpooler({reader, std::to_string(reads_all ? -1 : count), in.closes() ? "1" : "0",
                        std::to_string(in.delay_ms()), std::to_string(in.status()), text},
                       in.takes_bytes() ? SpoolerInput::kBytes : SpoolerInput::kText, &spooler)
              .ok(),
          "the spooler did not start");
  spooler->WatchWaits(&watcher);
  size_t total = 0;  // bytes that reach the spooler
  bool failed = false;
  for (const SpoolerPipeInput::Write& write : in.writes) {
    std::string bytes = write.Bytes();
    total += in.takes_bytes() ? bytes.size() : Cp437TextToUtf8(bytes).size();
    size_t written = 0;
    Status wrote = spooler->Write(bytes, &written);
    Require(written <= bytes.size() && (!wrote.ok() || written == bytes.size()),
            "a write counted bytes it was not given");
    if (!wrote.ok()) {
      failed = true;
      Require(!wrote.message().empty(), "a write failed without a reason");
      // What did not get through cannot get through later either.
      Require(!spooler->Write(std::string_view(bytes).substr(written)).ok(),
              "the rest of a failed write got through later");
      break;
    }
  }
  Status closed = spooler->Close();
  if (!closed.ok()) failed = true;

  bool takes_everything = reads_all || static_cast<size_t>(count) >= total;
  if (!failed) {
    Require(takes_everything && in.status() == 0, "a job the spooler did not take was printed");
  }
  bool reads_to_the_end = reads_all || static_cast<size_t>(count) > total;
  if (reads_to_the_end && in.delay_ms() >= 0 && in.status() == 0 && !watcher.refused()) {
    Require(!failed, "a spooler that took the whole job and ended well failed it");
  }
  return 0;
}
