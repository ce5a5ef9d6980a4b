// Gives the terminal back in its normal state however the program ends: Ctrl-C, SIGTERM, SIGHUP
// and SIGQUIT end the program with status 128 + the signal's number (their handler, in
// platform/ending_signals.h, runs the restore here first and then cleans up); a crash (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT) restores the terminal and then goes on as it would have without
// us (core dump, sanitizer report). While curses runs, standard error is held back in a temporary
// file when it is the terminal, and printed once the terminal is restored.
//
// The handlers are async-signal-safe: they never call curses or stdio, only write() of bytes
// prepared at start (attributes off, normal screen, cursor shown, keypad off), tcsetattr() with
// the modes saved before curses started, and _exit(), which runs no exit handlers, so no stream
// is flushed into a file from inside a signal.
#pragma once

#include <string>

namespace torv::terminal_guard {

// Before curses starts: saves the terminal modes of tty_fd and the signal dispositions, and
// holds standard error back when it is a terminal.
void Begin(int tty_fd);
// Once curses has started: installs the handlers, and ignores SIGPIPE and SIGXFSZ (a pipe whose
// reader has gone and a file past the size limit are write errors, not the end of the program).
// `restore` undoes curses' output modes.
void Arm(std::string restore);
// After curses has ended: puts the crash and write-failure signals' dispositions back, leaves the
// ending signals to their clean-up alone, and prints what standard error held.
void End();

}  // namespace torv::terminal_guard
