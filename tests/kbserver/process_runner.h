// Runs a program as a child process and collects its output and status.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <string>
#include <vector>

struct ProcessLaunch {
  std::string program;            // path, or a bare name looked up in PATH
  std::vector<std::string> argv;  // argv[0] included
  std::string cwd;                // empty: the test's own
  std::vector<std::string> env;   // "NAME=value" set for the child
};

struct ProcessResult {
  int status = -1;  // exit status 0..255; -1 when killed or timed out
  bool timed_out = false;
  std::string out;
  std::string err;
};

class RunningProcess {
 public:
  explicit RunningProcess(const ProcessLaunch& launch);
  ~RunningProcess();
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;

  // Collects output until the child ends; kills it after the timeout.
  ProcessResult wait(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
};

ProcessResult run_process(const ProcessLaunch& launch,
                          std::chrono::milliseconds timeout = std::chrono::seconds(30));
