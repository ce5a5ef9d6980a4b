// The spooler of the spooler-pipe fuzz target: reads a given number of bytes of its standard
// input (or all of it), then stops reading, waits and exits as told. Small and static, without
// the sanitizers, so that starting one for every input costs little.
//
//   spooler_reader COUNT CLOSE DELAY STATUS TEXT
//
//   COUNT   bytes to read; -1 reads to the end of the input
//   CLOSE   1 closes standard input once it stops reading, 0 keeps it open
//   DELAY   milliseconds to wait then; -1 waits until it is ended
//   STATUS  the exit status
//   TEXT    written on standard error before it exits
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 6) return 64;
  long count = std::strtol(argv[1], nullptr, 10);
  bool close_input = argv[2][0] == '1';
  long delay_ms = std::strtol(argv[3], nullptr, 10);
  int status = static_cast<int>(std::strtol(argv[4], nullptr, 10));
  char buffer[65536];
  for (long taken = 0; count < 0 || taken < count;) {
    size_t want = sizeof buffer;
    if (count >= 0 && static_cast<size_t>(count - taken) < want) {
      want = static_cast<size_t>(count - taken);
    }
    ssize_t got = read(STDIN_FILENO, buffer, want);
    if (got <= 0) break;
    taken += got;
  }
  if (close_input) close(STDIN_FILENO);
  if (delay_ms < 0) {
    for (;;) pause();
  }
  poll(nullptr, 0, static_cast<int>(delay_ms));
  if (write(STDERR_FILENO, argv[5], std::strlen(argv[5])) < 0) return 65;
  return status;
}
