// A private print server for the tests: the machine's cupsd in the foreground, with its
// configuration, spool, logs and socket in a temporary folder of its own, so that neither the
// machine's printers nor its own print server are touched. Its printers are PDF printers made
// with the PDF printer driver's PPD, each writing its jobs' PostScript to a file of the folder.
//
//   torv::testing::Sandbox box;
//   torv::testing::PrintServer server(box);   // the sandbox's runs are the server's clients
//   ASSERT_TRUE(server.Start().ok());         // NotFound / IoError: skip the test
//   ASSERT_TRUE(server.AddPdfPrinter("torvpdf", /*as_default=*/true).ok());
//   box.Run(...);                             // `lp -s` inside reaches the private server
//   int job = server.WaitForJob("torvpdf");
//   std::string text = server.JobText(job);   // the text as the server received it
//
// The server runs in a session of its own and dies with the test process; Stop (and the
// destructor) ends its whole process group in every path.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/status.h"
#include "tests/program/headless_harness.h"

namespace torv::testing {

class PrintServer {
 public:
  // The server's clients are the runs of `clients`: Start points them at this server through
  // CUPS_SERVER and CUPS_SERVERROOT, with HOME in the server's folder so that no user's own
  // printer choices apply.
  explicit PrintServer(Sandbox& clients);
  ~PrintServer();
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;

  // Starts the server and waits until it answers. NotFound when the print server, its clients
  // or the PDF printer driver is not installed; IoError when it cannot be started or does not
  // answer within ten seconds. The message says which, for a skipped test.
  Status Start();
  // Adds an enabled PDF printer, the server's default printer when `as_default`.
  Status AddPdfPrinter(const std::string& name, bool as_default);
  // Adds an enabled raw queue, as for a printer that reads its own codes: its jobs are passed on
  // unfiltered.
  Status AddRawPrinter(const std::string& name);

  // The numbers of the jobs of `printer` that have ended (completed, cancelled or aborted).
  std::vector<int> EndedJobs(const std::string& printer);
  // Waits, at most twenty seconds, until no job is waiting or printing and a job of `printer`
  // numbered above `after` has ended; the highest such number, or 0 (with a test failure that
  // shows the server's log) when none did in time.
  int WaitForJob(const std::string& printer, int after = 0);
  // The document of a job as the server received it, from its spool folder.
  std::string JobText(int job) const;
  // The file that holds the PostScript of the last job of `printer`.
  std::string OutputPath(const std::string& printer) const;
  // The end of the server's error log, for failure messages.
  std::string LogTail() const;

  // Ends the server and every process of its group; Start may not be called again.
  void Stop();

 private:
  RunResult Client(const std::string& program, const std::vector<std::string>& args);
  Status WaitUntilAnswering();

  Sandbox& clients_;
  std::string dir_;
  pid_t pid_ = 0;
};

}  // namespace torv::testing
