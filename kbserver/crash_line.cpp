#include "crash_line.h"

#include "sanitizer_build.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace {

struct Line {
  const char* first;
  const char* detail;
};

std::atomic<const Line*> crash_line{nullptr};
// The standard error the line goes to, whatever is put on descriptor 2 later.
int line_fd = -1;

void put(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t put = write(line_fd, text, left);
    if (put <= 0) return;
    text += put;
    left -= static_cast<std::size_t>(put);
  }
}

// Only what may be called in a signal handler: the process is in no state
// to do more.
[[noreturn]] void end_with_line() {
  if (const Line* line = crash_line.load()) {
    put(line->first);
    put(": ");
    put(line->detail);
    put("\n");
  }
  _exit(255);
}

extern "C" void on_crash(int) { end_with_line(); }

// The handler runs on a stack of its own, so that a crash of an exhausted
// stack is reported too.
alignas(16) char handler_stack[64 * 1024];

void take_over_crashes() {
  stack_t alternate{};
  alternate.ss_sp = handler_stack;
  alternate.ss_size = sizeof handler_stack;
  sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_handler = on_crash;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
    sigaction(signal, &action, nullptr);
}

}  // namespace

void end_with_line_on_crash(const char* first, const char* detail) {
  // The line in force is never written over: a crash while the line
  // changes still finds a whole one.
  static Line lines[2];
  static int next = 0;
  lines[next] = Line{first, detail};
  crash_line.store(&lines[next]);
  next = 1 - next;
  if (line_fd >= 0) return;
  line_fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (!built_with_sanitizer()) take_over_crashes();
}

CrashLineDeadline::CrashLineDeadline(std::chrono::milliseconds limit)
    : watch_([this, limit] {
        std::unique_lock<std::mutex> hold(lock_);
        if (!ended_.wait_for(hold, limit, [this] { return step_ended_; })) end_with_line();
      }) {}

CrashLineDeadline::~CrashLineDeadline() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    step_ended_ = true;
  }
  ended_.notify_one();
  watch_.join();
}
