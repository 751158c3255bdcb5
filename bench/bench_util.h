#pragma once
// What the benchmarks share: medians of timed runs, child processes whose peak memory is
// read, and a ratio line per measure.
#include <sqlite3.h>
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

// A percentile of the values (0 to 1), between the two nearest when it falls between them.
inline double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const double at = p * static_cast<double>(values.size() - 1);
  const auto low = static_cast<std::size_t>(at);
  const std::size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

// Timings of the measured step and of its baseline taken in pairs, the two in turns (the
// baseline first in one pair, the measured step first in the next) so that both meet the same
// state of the machine. The ratio is the median of the pairs' ratios; its spread the middle
// half of them.
struct Pair {
  double measured;  // median
  double baseline;  // median
  double ratio = 0;
  double ratioLow = 0;   // 25th percentile of the pairs' ratios
  double ratioHigh = 0;  // 75th
};
inline Pair FromPairs(const std::vector<double>& m, const std::vector<double>& b) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < m.size(); ++i) ratios.push_back(m[i] / b[i]);
  return {Median(m), Median(b), Median(ratios), Percentile(ratios, 0.25),
          Percentile(ratios, 0.75)};
}
// One pair of timings (in seconds, or any unit both give): in even turns the baseline first,
// in odd ones the measured step first.
inline void TakePair(int turn, const std::function<double(int)>& measured,
                     const std::function<double(int)>& baseline, std::vector<double>& m,
                     std::vector<double>& b) {
  if (turn % 2 == 0) {
    b.push_back(baseline(turn));
    m.push_back(measured(turn));
  } else {
    m.push_back(measured(turn));
    b.push_back(baseline(turn));
  }
}
// Pairs of steps that time themselves; each is told the pair's number.
inline Pair TimesInTurns(int runs, const std::function<double(int)>& measured,
                         const std::function<double(int)>& baseline) {
  std::vector<double> m;
  std::vector<double> b;
  for (int i = 0; i < runs; ++i) TakePair(i, measured, baseline, m, b);
  return FromPairs(m, b);
}
inline Pair TimeInTurns(int runs, const std::function<void()>& measured,
                        const std::function<void()>& baseline) {
  return TimesInTurns(
      runs, [&](int) { return Seconds(measured); }, [&](int) { return Seconds(baseline); });
}

inline void PrintRatio(const std::string& what, const Pair& p, const char* unit = "ms") {
  const double scale = std::string(unit) == "ms" ? 1000.0 : 1.0;
  const double ratio = p.ratio > 0 ? p.ratio : p.measured / p.baseline;
  const double low = p.ratio > 0 ? p.ratioLow : ratio;
  const double high = p.ratio > 0 ? p.ratioHigh : ratio;
  std::printf("%-76s %6.2fx  (middle half %.2fx-%.2fx; %.2f %s vs %.2f %s)\n", what.c_str(), ratio,
              low, high, p.measured * scale, unit, p.baseline * scale, unit);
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

// Adds `each` farms to every one of the directorates of governorate `gid` (sector `sid`) of the
// database, with the farm boxes a saved farm has; farm ids 1, 2, ... in each directorate.
inline void AddFarms(sqlite3* h, int gid, int sid, const std::vector<int>& directorates,
                     int each) {
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h,
                     "insert into farm_table (gid, did, sid, fid, fname, area, plantation_date, "
                     "irrigation_method, type, variety_name, water_source) values "
                     "(?, ?, ?, ?, ?, 12.5, '01/10/2003', 'تنقيط', 'صوب', 'سوبر مارمند', 'بئر')",
                     -1, &st, nullptr);
  for (int fid = 1; fid <= each; ++fid) {
    const std::string name = "مزرعة الوادى رقم " + std::to_string(fid);
    for (const int did : directorates) {
      sqlite3_bind_int(st, 1, gid);
      sqlite3_bind_int(st, 2, did);
      sqlite3_bind_int(st, 3, sid);
      sqlite3_bind_int(st, 4, fid);
      sqlite3_bind_text(st, 5, name.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(h));
      sqlite3_reset(st);
    }
  }
  sqlite3_finalize(st);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

// Opens the file for a raw baseline exactly as the database layer opens it
// (platform/db/database.cpp): read and write, never create, without the engine's mutex, so
// that both sides pay the same for every step and column read.
inline sqlite3* OpenLikeTheLayer(const std::string& path) {
  sqlite3* h = nullptr;
  if (sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    sqlite3_close_v2(h);
    throw std::runtime_error("cannot open " + path);
  }
  return h;
}

// The path of the running program.
inline std::string SelfPath() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) throw std::runtime_error("cannot read /proc/self/exe");
  return std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace bench
