// The launcher's last word when its process crashes or a step of it does not
// end in time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// From now on a crash of the process (a bad memory access, a bus error, an
// illegal instruction, an arithmetic fault, an abort) writes the fatal-error
// line "first: detail" on the standard error the process had when this was
// first called, and ends the process with status 255, instead of a silent
// death. Called again, it changes the line. The texts must stay valid until
// the process ends. Under a sanitizer's runtime no crash is taken over: the
// sanitizer reports it itself.
void end_with_line_on_crash(const char* first, const char* detail);

// While it lives, a step that has not ended within its limit ends the
// process as a crash does, with the line in force and status 255.
class CrashLineDeadline {
 public:
  explicit CrashLineDeadline(std::chrono::milliseconds limit);
  ~CrashLineDeadline();
  CrashLineDeadline(const CrashLineDeadline&) = delete;
  CrashLineDeadline& operator=(const CrashLineDeadline&) = delete;

 private:
  std::mutex lock_;
  std::condition_variable ended_;
  bool step_ended_ = false;
  std::thread watch_;
};
