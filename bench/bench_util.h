#pragma once
// What the benchmarks share: medians of timed runs, child processes whose peak memory is
// read, and a ratio line per measure.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The medians of `runs` timings of the measured step and of its baseline, taken in turns
// so that both meet the same state of the machine.
struct Pair {
  double measured;
  double baseline;
};
inline Pair TimeInTurns(int runs, const std::function<void()>& measured,
                        const std::function<void()>& baseline) {
  std::vector<double> m;
  std::vector<double> b;
  for (int i = 0; i < runs; ++i) {
    b.push_back(Seconds(baseline));
    m.push_back(Seconds(measured));
  }
  return {Median(m), Median(b)};
}

inline void PrintRatio(const std::string& what, const Pair& p, const char* unit = "ms") {
  const double scale = std::string(unit) == "ms" ? 1000.0 : 1.0;
  std::printf("%-72s %6.2fx  (%.2f %s vs %.2f %s)\n", what.c_str(), p.measured / p.baseline,
              p.measured * scale, unit, p.baseline * scale, unit);
  std::fflush(stdout);
}

// Runs the program with the arguments as a child process and waits for it; its peak
// resident memory in kilobytes, or an error when it fails.
inline long PeakMemoryKb(const std::vector<std::string>& argv, const std::string& cwd = {}) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the child " + argv.at(1) + " failed");
  }
  return usage.ru_maxrss;
}

// The path of the running program.
inline std::string SelfPath() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) throw std::runtime_error("cannot read /proc/self/exe");
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace bench
