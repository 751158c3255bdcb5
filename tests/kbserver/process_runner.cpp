/*
 * Starts a child process with its standard input from /dev/null and its standard output and error
 * on pipes, then collects both streams until they close or a deadline passes. The constructor
 * forks and execs at once. wait drains both pipes with poll, then reaps the child and returns the
 * text and exit status. The pipe descriptors and pid are shared by the constructor, wait and the
 * destructor, with -1 marking a descriptor already closed or a child already reaped. The
 * destructor therefore kills and reaps only a child that wait has not reaped.
 */
#include "process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

RunningProcess::RunningProcess(const ProcessLaunch& launch) {
  int out_pipe[2];
  int err_pipe[2];
  // O_CLOEXEC keeps the pipe ends out of the exec'd program. The dup2 copies made in the child do
  // not carry the flag, so its output and error stay open.
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  std::vector<char*> argv;
  for (const std::string& arg : launch.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    const int null_fd = open("/dev/null", O_RDONLY);
    dup2(null_fd, STDIN_FILENO);
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    // A failed chdir exits with 126 and a failed exec with 127, so the two failures give different
    // statuses.
    if (!launch.cwd.empty() && chdir(launch.cwd.c_str()) != 0) _exit(126);
    for (const std::string& entry : launch.env) putenv(const_cast<char*>(entry.c_str()));
    if (launch.program.find('/') == std::string::npos)
      execvp(launch.program.c_str(), argv.data());
    else
      execv(launch.program.c_str(), argv.data());
    _exit(127);
  }
  // The parent closes its write ends so that read returns 0 once the child side closes. Without
  // this, the end of the output would never be seen.
  close(out_pipe[1]);
  close(err_pipe[1]);
  out_fd_ = out_pipe[0];
  err_fd_ = err_pipe[0];
}

RunningProcess::~RunningProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_fd_ >= 0) close(out_fd_);
  if (err_fd_ >= 0) close(err_fd_);
}

ProcessResult RunningProcess::wait(std::chrono::milliseconds timeout) {
  ProcessResult result;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int* fds[] = {&out_fd_, &err_fd_};
  std::string* sinks[] = {&result.out, &result.err};
  while (out_fd_ >= 0 || err_fd_ >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      break;
    }
    pollfd polled[2];
    nfds_t count = 0;
    for (int* fd : fds) {
      if (*fd >= 0) polled[count++] = pollfd{*fd, POLLIN, 0};
    }
    if (poll(polled, count, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (nfds_t i = 0; i < count; ++i) {
      if (polled[i].revents == 0) continue;
      for (int k = 0; k < 2; ++k) {
        if (*fds[k] != polled[i].fd) continue;
        char chunk[4096];
        // One read per ready descriptor per poll round. A hangup also sets revents, and the read
        // then returns 0, which closes that descriptor.
        const ssize_t got = read(*fds[k], chunk, sizeof chunk);
        if (got > 0) {
          sinks[k]->append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
          close(*fds[k]);
          *fds[k] = -1;
        }
      }
    }
  }
  if (result.timed_out) kill(pid_, SIGKILL);
  int status = 0;
  // status is set only when the child exited normally before the deadline. A child killed by a
  // signal or timed out leaves result.status as the result was built.
  if (waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && !result.timed_out)
    result.status = WEXITSTATUS(status);
  pid_ = -1;
  return result;
}

ProcessResult run_process(const ProcessLaunch& launch, std::chrono::milliseconds timeout) {
  RunningProcess process(launch);
  return process.wait(timeout);
}
