/*
 * Runs a program in a child process inside a temporary folder and turns what it printed into
 * screens that a test can query. Sandbox prepares the folder, the state file and the environment;
 * RunProgram forks, collects both output pipes under one deadline and reaps the child. Run adds a
 * key script and passes the output to SplitScreens, which recognises a screen by the beeps line
 * that follows its rows. Most helpers report trouble as a test failure and still return, so a test
 * may go on with an empty or partial result.
 */
#include "tests/program/headless_harness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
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

#include "platform/cp437.h"
#include "tools/stand_ins/default_state.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace torv::testing {
namespace {

// SplitScreens counts output lines by these sizes, so they must match what the headless program
// prints.
constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr std::string_view kBeepsPrefix = "beeps: ";

// The glyphs of a UTF-8 text; a byte that starts no well-formed character stands as U+FFFD.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string glyphs;
  while (!text.empty()) {
    size_t length = Utf8Length(text);
    char32_t glyph = 0;
    if (!DecodeOneUtf8(text.substr(0, length), &glyph)) glyph = U'\uFFFD';
    glyphs.push_back(glyph);
    text.remove_prefix(length);
  }
  return glyphs;
}

// The views point into the text, which must outlive them. A final line end adds no empty line:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Accepts the prefix followed by digits and nothing else: "beeps: 3" gives 3, while "beeps: " and
// "beeps: 3x" give nothing. The strictness matters because this line alone marks a screen.
std::optional<int> BeepsLine(std::string_view line) {
  if (line.substr(0, kBeepsPrefix.size()) != kBeepsPrefix) return std::nullopt;
  std::string_view digits = line.substr(kBeepsPrefix.size());
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::atoi(std::string(digits).c_str());
}

// A file that cannot be opened reads as empty, so Sandbox::ReadFile checks that it exists first.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The assertion leaves only this function; the caller carries on after a failed write.
void WriteAll(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// The child's environment: ours without TORVANE_ variables, then the sandbox's.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view variable(*entry);
    std::string_view name = variable.substr(0, variable.find('='));
    // Names set by the sandbox are dropped here so that the value added below is the only one of
    // that name.
    if (name.substr(0, 8) == "TORVANE_" || extra.count(std::string(name)) != 0) continue;
    env.emplace_back(variable);
  }
  for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
  return env;
}

// Builds the null-terminated array that execve expects. The pointers lead into the strings
// themselves, so the vector must stay alive and unchanged until the call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Reads both pipes until they close or the time runs out; false on time out.
bool Collect(int out_fd, int err_fd, int time_limit_seconds, std::string* out, std::string* err) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(time_limit_seconds);
  // Both pipes are watched together: a child blocked on a full error pipe would never finish the
  // output that a reader of the other pipe waits for.
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[2] = {out, err};
  int open_count = 2;
  while (open_count > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The time left is worked out anew on each pass, so a program that keeps printing cannot
    // extend its limit.
    if (left.count() <= 0) return false;
    int ready = ::poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        // poll skips negative descriptors, so a closed pipe no longer wakes the loop while the
        // other is still open.
        fds[i].fd = -1;
        --open_count;
      } else {
        sinks[i]->append(buffer, static_cast<size_t>(got));
      }
    }
  }
  return true;
}

}  // namespace

std::string ScreenDump::Text(int row, int column, int count) const {
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  const std::u32string& cells = rows[static_cast<size_t>(row - 1)];
  // Clips to the row: column 79 with count 5 gives cells 78 to 79 counted from 0, and column 0
  // with count 3 gives the first two cells.
  int first = std::max(column, 1) - 1;
  int last = std::min(column - 1 + count, static_cast<int>(cells.size()));
  if (first >= last) return {};
  std::string text;
  for (int cell = first; cell < last; ++cell) AppendUtf8(text, cells[static_cast<size_t>(cell)]);
  return text;
}

uint8_t ScreenDump::Attr(int row, int column) const {
  if (attrs.size() != static_cast<size_t>(kRows)) {
    ADD_FAILURE() << "the screen has no attributes: run with attrs";
    return 0;
  }
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    ADD_FAILURE() << "no cell at " << row << "," << column;
    return 0;
  }
  // Each cell takes two digits, so column 19 is read from offset 36. The length and digit checks
  // come first because std::stoi throws on text that is no number.
  const std::string& line = attrs[static_cast<size_t>(row - 1)];
  if (line.size() < static_cast<size_t>(2 * kColumns) ||
      line.find_first_not_of("0123456789abcdef") != std::string::npos) {
    ADD_FAILURE() << "attribute line " << row << " is not 80 hexadecimal pairs: " << line;
    return 0;
  }
  return static_cast<uint8_t>(
      std::stoi(line.substr(static_cast<size_t>(2 * (column - 1)), 2), nullptr, 16));
}

std::optional<ScreenDump::Position> ScreenDump::Find(std::string_view text) const {
  // Compared as glyphs, not bytes, so that the position found is a screen column even after
  // characters of several bytes. Rows are searched one by one; a text that runs over a row's end
  // is not found.
  std::u32string wanted = DecodeUtf8(text);
  for (size_t r = 0; r < rows.size(); ++r) {
    size_t at = rows[r].find(wanted);
    if (at != std::u32string::npos) {
      return Position{static_cast<int>(r) + 1, static_cast<int>(at) + 1};
    }
  }
  return std::nullopt;
}

void SplitScreens(std::string_view out, bool attrs, RunResult* result) {
  std::vector<std::string_view> lines = Lines(out);
  // A screen takes 26 lines, or 51 with attributes: 25 rows, the beeps line, then 25 attribute
  // lines.
  size_t block = kRows + 1 + (attrs ? kRows : 0);
  for (size_t i = 0; i < lines.size();) {
    std::optional<int> beeps =
        i + block <= lines.size() ? BeepsLine(lines[i + kRows]) : std::nullopt;
    if (!beeps) {
      result->other_lines.emplace_back(lines[i++]);
      continue;
    }
    ScreenDump screen;
    for (size_t r = 0; r < static_cast<size_t>(kRows); ++r) {
      screen.rows.push_back(DecodeUtf8(lines[i + r]));
    }
    screen.beeps = *beeps;
    for (size_t r = 0; attrs && r < static_cast<size_t>(kRows); ++r) {
      screen.attrs.emplace_back(lines[i + kRows + 1 + r]);
    }
    result->screens.push_back(std::move(screen));
    i += block;
  }
}

RunResult SandboxTest::Run(std::string_view script) {
  RunResult run = box.Run(script);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  return run;
}

std::string BinDir() { return TORV_BIN_DIR; }

Sandbox::Sandbox() : Sandbox(DefaultSuiteState()) {}

Sandbox::Sandbox(const SuiteState& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "torv-run-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder: " << std::strerror(errno);
  }
  root_ = pattern;
  // The run gets a subfolder so that the key script, kept in root_, does not show up in ListFiles.
  dir_ = root_ + "/run";
  std::filesystem::create_directory(dir_);
  env_["TORVANE_STATE"] = StatePath();
  for (const char* device : {"LPT1", "LPT2", "COM1", "COM2"}) {
    env_[std::string("TORVANE_") + device] = Path(std::string(device) + ".OUT");
  }
  // Comes last because the state path is built from dir_ and the folder must already exist.
  SetState(state);
}

Sandbox::~Sandbox() {
  // The error code keeps the file system calls from throwing out of the destructor.
  std::error_code ignored;
  // A test may have made the folder read-only; give it back before removing it.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

std::string Sandbox::Path(std::string_view name) const { return dir_ + "/" + std::string(name); }

void Sandbox::SetState(const SuiteState& state) { SetStateBytes(EncodeSuiteState(state)); }
void Sandbox::SetStateBytes(std::string_view bytes) { WriteAll(StatePath(), bytes); }
void Sandbox::RemoveState() { std::filesystem::remove(StatePath()); }
std::string Sandbox::StateBytes() const { return ReadFile("TORVANE.STA"); }

SuiteState Sandbox::ReadState() const {
  SuiteState state;
  Status decoded = DecodeSuiteState(StateBytes(), &state);
  EXPECT_TRUE(decoded.ok()) << "the state file is refused: " << decoded.message();
  return state;
}

void Sandbox::WriteFile(std::string_view name, std::string_view bytes) {
  WriteAll(Path(name), bytes);
}

std::string Sandbox::ReadFile(std::string_view name) const {
  if (!Exists(name)) {
    ADD_FAILURE() << "no file " << name << " in the sandbox";
    return {};
  }
  return ReadAll(Path(name));
}

bool Sandbox::Exists(std::string_view name) const { return std::filesystem::exists(Path(name)); }

std::vector<std::string> Sandbox::ListFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, and tests compare the whole list.
  std::sort(names.begin(), names.end());
  return names;
}

RunResult Sandbox::Run(std::string_view script, bool attrs) {
  std::string script_path = root_ + "/keys.txt";
  WriteAll(script_path, script);
  std::vector<std::string> args;
  if (attrs) args.push_back("--attrs");
  args.push_back(script_path);
  RunResult result = RunProgram("torvridx-headless", args);
  SplitScreens(result.out, attrs, &result);
  return result;
}

RunResult Sandbox::RunProgram(const std::string& program, const std::vector<std::string>& args) {
  RunResult result;
  std::string path = program.find('/') == std::string::npos ? BinDir() + "/" + program : program;
  std::vector<std::string> argv_texts = {path};
  argv_texts.insert(argv_texts.end(), args.begin(), args.end());
  // Arguments and environment are laid out before the fork, and these vectors own the text that
  // argv and envp point to.
  std::vector<std::string> env_texts = ChildEnvironment(env_);
  std::vector<char*> argv = Pointers(argv_texts);
  std::vector<char*> envp = Pointers(env_texts);

  int out_pipe[2], err_pipe[2];
  // Close-on-exec keeps the original pipe ends out of the started program; the copies that dup2
  // makes as 1 and 2 do not carry the flag and stay open.
  if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return result;
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    int null_fd = ::open("/dev/null", O_RDONLY);
    // Status 126 means that the setup failed and 127 that the program could not be run, as in a
    // shell. _exit avoids flushing buffers and running exit handlers copied from the test process.
    if (null_fd < 0 || ::dup2(null_fd, 0) < 0 || ::dup2(out_pipe[1], 1) < 0 ||
        ::dup2(err_pipe[1], 2) < 0 || ::chdir(dir_.c_str()) != 0) {
      ::_exit(126);
    }
    ::execve(path.c_str(), argv.data(), envp.data());
    // Reached only when execve fails, since on success it does not return. Descriptor 2 is already
    // the pipe, so the text arrives in result.err.
    std::string failure = "cannot run " + path + ": " + std::strerror(errno) + "\n";
    ssize_t ignored = ::write(2, failure.data(), failure.size());
    (void)ignored;
    ::_exit(127);
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    return result;
  }
  // End of file comes only once every write end is closed, which is why the parent gave up its own
  // copies first.
  bool finished = Collect(out_pipe[0], err_pipe[0], time_limit_seconds_, &result.out, &result.err);
  ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  // The kill must precede waitpid, which would otherwise wait for a program that may never end. A
  // child killed here gets status 128 + 9 = 137.
  if (!finished) {
    ::kill(pid, SIGKILL);
    ADD_FAILURE() << program << " did not end within " << time_limit_seconds_ << " s";
  }
  int status = 0;
  // Repeated when a signal interrupts the wait, so that the child is reaped and the status is
  // really filled in.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace torv::testing
