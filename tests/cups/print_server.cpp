/*
 * Runs a private cupsd out of a temporary folder and drives it with the CUPS command-line clients.
 * Start checks what is installed, lays out the folder, forks the server, points the clients'
 * sandbox at its socket and waits for an answer; adding printers and following jobs build on that.
 * Each printer writes to a file in the folder. dir_ and pid_ carry the state between calls, with
 * pid_ at 0 when there is no server to stop.
 */
#include "tests/cups/print_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "tests/cups/installed_programs.h"

namespace torv::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The PDF printer driver's PPD as the server's driver list names it, and where it lies.
constexpr const char* kPdfModel = "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kPdfPpdFile = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

// Every operation is open to every client of the private socket: the server is the test's own. A
// failing job ends at once instead of stopping the printer for a retry.
constexpr const char* kServerSettings = R"(LogLevel info
Browsing No
WebInterface No
ErrorPolicy abort-job
PreserveJobFiles Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// Every file the server writes lies in its folder: each directive with its path in the folder.
constexpr std::pair<const char*, const char*> kServerFiles[] = {
    {"ServerRoot", "conf"},          {"RequestRoot", "spool"},    {"TempDir", "tmp"},
    {"CacheDir", "cache"},           {"StateDir", "state"},       {"ErrorLog", "log/error_log"},
    {"AccessLog", "log/access_log"}, {"PageLog", "log/page_log"}, {"Printcap", "state/printcap"},
};

// The server listens on a socket file in its own folder and on no network port, so it does not
// collide with the machine's print server.
std::string ServerConfiguration(const std::string& dir) {
  return "Listen " + dir + "/cups.sock\n" + kServerSettings;
}

// FileDevice lets a printer write to a file.
std::string FilesConfiguration(const std::string& dir) {
  std::string text = "FileDevice Yes\n";
  for (const auto& [directive, path] : kServerFiles) {
    text += std::string(directive) + " " + dir + "/" + path + "\n";
  }
  return text;
}

Status WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return out.good() ? Status::Ok() : Status::IoError("cannot write " + path);
}

// A file that cannot be opened reads as empty text, so LogTail works before the server has written
// its logs.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The server's folder: readable by the unprivileged user the server runs its filters as, with
// a temporary folder that user may write to.
Status MakeServerFolder(std::string* dir) {
  // mkdtemp replaces the X's in place, hence the writable string.
  std::string pattern = (fs::temp_directory_path() / "torv-cups-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    return Status::IoError(std::string("cannot make a temporary folder: ") + std::strerror(errno));
  }
  *dir = pattern;
  // *dir is set as soon as the folder exists, so the destructor removes it even when a later step
  // fails.
  std::error_code error;
  // mkdtemp makes the folder accessible to its owner alone.
  fs::permissions(*dir,
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  error);
  for (const char* sub : {"conf", "spool", "tmp", "cache", "state", "log", "out"}) {
    fs::create_directory(*dir + "/" + sub, error);
  }
  fs::permissions(*dir + "/tmp", fs::perms::all | fs::perms::sticky_bit, error);
  if (error) return Status::IoError("cannot lay out " + *dir + ": " + error.message());
  Status written = WriteText(*dir + "/conf/cupsd.conf", ServerConfiguration(*dir));
  return written.ok() ? WriteText(*dir + "/conf/cups-files.conf", FilesConfiguration(*dir))
                      : written;
}

// Starts cupsd in the foreground in a session of its own that dies with this process. Its
// environment holds no message bus, so that it cannot announce its printers to the machine's
// colour manager.
pid_t StartServer(const std::string& cupsd, const std::string& dir) {
  std::vector<std::string> args = {
      cupsd, "-f", "-c", dir + "/conf/cupsd.conf", "-s", dir + "/conf/cups-files.conf"};
  const char* path = std::getenv("PATH");
  std::vector<std::string> env = {std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"),
                                  "HOME=" + dir,
                                  "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + dir + "/no-bus"};
  // The pointers refer into args and env, so both must be complete by now: growing them later
  // could move the strings. Building everything before the fork also leaves the child only plain
  // system calls to make.
  std::vector<char*> argv, envp;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  for (std::string& variable : env) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string log = dir + "/log/cupsd.out";
  pid_t parent = ::getpid();
  pid_t pid = ::fork();
  // The parent returns here, with -1 when the fork failed. The setsid below gives the child a
  // process group numbered like its pid, which Stop relies on to signal the whole group.
  if (pid != 0) return pid;
  ::setsid();
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // If the parent died before prctl took effect, the death signal would not come. A changed parent
  // pid reveals that.
  if (::getppid() != parent) ::_exit(126);
  int in = ::open("/dev/null", O_RDONLY);
  int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The child leaves through _exit, so it does not flush the test program's buffers or run its
  // exit handlers a second time.
  if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) {
    ::_exit(126);
  }
  ::execve(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

// The job numbers of lpstat's job lines ("torvpdf-12  root  1024  date").
std::vector<int> JobNumbers(const std::string& listing) {
  std::vector<int> jobs;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::string id = line.substr(0, line.find(' '));
    // The last dash counts, since a printer's name may hold dashes too: "front-desk-7" is job 7.
    size_t dash = id.rfind('-');
    if (dash == std::string::npos || dash + 1 == id.size()) continue;
    if (id.find_first_not_of("0123456789", dash + 1) != std::string::npos) continue;
    jobs.push_back(std::atoi(id.c_str() + dash + 1));
  }
  return jobs;
}

}  // namespace

PrintServer::PrintServer(Sandbox& clients) : clients_(clients) {}

// The server has to be gone before its folder is removed, or it could still write there. dir_ is
// empty when Start did not get as far as making the folder.
PrintServer::~PrintServer() {
  Stop();
  std::error_code ignored;
  if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

Status PrintServer::Start() {
  for (const char* program : {"cupsd", "lpadmin", "lpstat", "lp"}) {
    if (FindInstalledProgram(program).empty()) {
      return Status::NotFound(
          std::string(program) +
          " is not installed: scripts/install-deps.sh installs the print server");
    }
  }
  // Checked up front so that a missing driver is reported as NotFound rather than as a later
  // lpadmin error.
  if (!fs::exists(kPdfPpdFile)) {
    return Status::NotFound(std::string("the PDF printer driver is not installed (no ") +
                            kPdfPpdFile + "): scripts/install-deps.sh installs it");
  }
  Status made = MakeServerFolder(&dir_);
  if (!made.ok()) return made;
  pid_ = StartServer(FindInstalledProgram("cupsd"), dir_);
  if (pid_ < 0) {
    pid_ = 0;
    return Status::IoError(std::string("cannot start cupsd: ") + std::strerror(errno));
  }
  // These must be set before the wait below, which already runs lpstat. A CUPS_SERVER that begins
  // with a slash is taken as a socket's path, and HOME keeps the user's own lpoptions out of the
  // tests.
  clients_.SetEnv("CUPS_SERVER", dir_ + "/cups.sock");
  clients_.SetEnv("CUPS_SERVERROOT", dir_ + "/conf");
  clients_.SetEnv("HOME", dir_);
  return WaitUntilAnswering();
}

Status PrintServer::WaitUntilAnswering() {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    // This also reaps a server that ended early. pid_ must then go to 0, because the system may
    // reuse the number and Stop would signal a stranger.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      return Status::IoError("cupsd ended at start:\n" + LogTail());
    }
    // The socket test comes first, so no client is started while there is nothing to connect to.
    if (fs::exists(dir_ + "/cups.sock") && Client("lpstat", {"-r"}).exit_status == 0) {
      return Status::Ok();
    }
    std::this_thread::sleep_for(50ms);
  }
  return Status::IoError("the print server did not answer within 10 s:\n" + LogTail());
}

// In lpadmin's arguments -E has to follow -p: there it enables the printer and lets it accept
// jobs, while ahead of -p it asks for encryption.
Status PrintServer::AddPdfPrinter(const std::string& name, bool as_default) {
  // The options of the PDF printer that the driver's package sets up, on A4 paper.
  RunResult added = Client("lpadmin", {"-p", name, "-E", "-v", "file://" + OutputPath(name), "-m",
                                       kPdfModel, "-o", "pdftops-renderer-default=pdftocairo", "-o",
                                       "printer-is-shared=no", "-o", "PageSize=A4"});
  if (added.exit_status != 0) return Status::IoError("lpadmin: " + added.err + LogTail());
  if (!as_default) return Status::Ok();
  RunResult chosen = Client("lpadmin", {"-d", name});
  if (chosen.exit_status != 0) return Status::IoError("lpadmin -d: " + chosen.err + LogTail());
  return Status::Ok();
}

// The raw model runs no filters, so the output file receives the job's data as it was sent.
Status PrintServer::AddRawPrinter(const std::string& name) {
  RunResult added = Client("lpadmin", {"-p", name, "-E", "-v", "file://" + OutputPath(name), "-m",
                                       "raw", "-o", "printer-is-shared=no"});
  if (added.exit_status != 0) return Status::IoError("lpadmin: " + added.err + LogTail());
  return Status::Ok();
}

// For lpstat "completed" includes cancelled and aborted jobs, so a number listed here does not
// prove that the job printed. -W has to stand before -o to take effect.
std::vector<int> PrintServer::EndedJobs(const std::string& printer) {
  return JobNumbers(Client("lpstat", {"-W", "completed", "-o", printer}).out);
}

// Pass as `after` the highest job number known before printing. An empty queue alone could mean
// that the job has not arrived yet, so a higher number must have ended as well: with after = 3 and
// ended jobs 2, 3 and 5 the result is 5.
int PrintServer::WaitForJob(const std::string& printer, int after) {
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline) {
    // Without a printer's name this lists the waiting jobs of all printers, so a busy second
    // printer delays the answer too.
    if (JobNumbers(Client("lpstat", {"-o"}).out).empty()) {
      int last = 0;
      for (int job : EndedJobs(printer)) last = std::max(last, job);
      if (last > after) return last;
    }
    std::this_thread::sleep_for(100ms);
  }
  ADD_FAILURE() << "no job of " << printer << " ended within 20 s:\n"
                << Client("lpstat", {"-l", "-p", "-o"}).out << LogTail();
  return 0;
}

// CUPS keeps a job's first document under its number padded to five digits: job 7 is d00007-001.
// The file outlives the job because of PreserveJobFiles in the settings.
std::string PrintServer::JobText(int job) const {
  char name[32];
  std::snprintf(name, sizeof name, "/spool/d%05d-001", job);
  return ReadText(dir_ + name);
}

// Both Add methods give this path to the server as the printer's device, so it is also where a
// test finds the output.
std::string PrintServer::OutputPath(const std::string& printer) const {
  return dir_ + "/out/" + printer + ".ps";
}

std::string PrintServer::LogTail() const {
  // error_log comes last, so it is the part that survives the cut to 4000 bytes.
  std::string log = ReadText(dir_ + "/log/cupsd.out") + ReadText(dir_ + "/log/error_log");
  constexpr size_t kTail = 4000;
  return log.size() > kTail ? log.substr(log.size() - kTail) : log;
}

// Asks the whole process group to end, waits up to 5 s for the server and then kills what is left.
// A second call does nothing, as pid_ is 0 by then.
void PrintServer::Stop() {
  if (pid_ <= 0) return;
  ::kill(-pid_, SIGTERM);
  auto deadline = std::chrono::steady_clock::now() + 5s;
  int status = 0;
  pid_t ended = 0;
  while ((ended = ::waitpid(pid_, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
  }
  // Filters the server left behind belong to its group as well.
  ::kill(-pid_, SIGKILL);
  // Still 0 means the server outlasted the deadline and has not been reaped. The blocking wait
  // collects it after SIGKILL and starts again when a signal interrupts it.
  if (ended == 0) {
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = 0;
}

// Relies on the variables that Start set in the sandbox; without CUPS_SERVER the clients would by
// default look for the machine's own server.
RunResult PrintServer::Client(const std::string& program, const std::vector<std::string>& args) {
  return clients_.RunProgram(FindInstalledProgram(program), args);
}

}  // namespace torv::testing
