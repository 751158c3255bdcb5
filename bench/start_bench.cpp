// Start-up to the first paint, each start in a child process of its own, in the same run:
//  - the start form on the shipped database, against a program that shows one empty window,
//    both timed from the child's start until the window's first paint has been drawn;
//  - the start form on a database of 1,000,000 farms, against the same on the shipped one.
// Run it under Xvfb (xvfb-run -a build/bench/bench_start).
//
//   bench_start                 the measures
//   bench_start child-start     the start form from the current folder's database
//   bench_start child-empty     an empty window
// A child prints the steady clock's time of its first paint and ends there.
#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/database_file.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/application.h"
#include "tests/support/test_db.h"

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Once the window has been painted (the whole of it: the paint of its children follows the
// window's own in the same pass), prints the time and ends the program at once.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(
          this,
          [] {
            std::printf("%.9f\n", Now());
            std::fflush(stdout);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

int StartForm(int argc, char** argv) {
  forms::Application app(argc, argv, farmdb::kErrorTitle);
  app.setApplicationName("OrvaneDb");
  farmdb::frmPlant start(farmdb::kDatabaseFile);
  const FirstPaint paint(&start);
  start.ShowModeless();
  return app.exec();
}

int EmptyWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(640, 480);
  const FirstPaint paint(&window);
  window.show();
  return app.exec();
}

// Seconds from the child's start until its first paint.
double UntilFirstPaint(const std::string& self, const char* mode, const std::string& folder) {
  std::fflush(stdout);
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  const double start = Now();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(self.c_str(), self.c_str(), mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  char text[64] = {};
  const ssize_t n = read(out[0], text, sizeof text - 1);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  double painted = 0;
  if (n <= 0 || std::sscanf(text, "%lf", &painted) != 1 || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    throw std::runtime_error(std::string("the child ") + mode + " painted nothing");
  }
  return painted - start;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "child-start") return StartForm(argc, argv);
  if (argc == 2 && std::string(argv[1]) == "child-empty") return EmptyWindow(argc, argv);
  try {
    // The program's folder: a fresh copy of the shipped database, as the program finds it.
    const TempDir shipped;
    std::filesystem::copy_file(FARM_DATABASE_FILE, shipped.File("db2_97.mdb"));
    const std::string self = bench::SelfPath();
    const auto run = [&](const char* mode, const TempDir& folder) {
      return [&, mode](int) { return UntilFirstPaint(self, mode, folder.path()); };
    };
    bench::PrintRatio("the start form to its first paint, vs an empty window to its first paint",
                      bench::TimesInTurns(21, run("child-start", shipped),
                                          run("child-empty", shipped)));

    std::printf("(adding 1,000,000 farms to a copy of the shipped database)\n");
    const TempDir full;
    std::filesystem::copy_file(FARM_DATABASE_FILE, full.File("db2_97.mdb"));
    // A thousand farms in each of a thousand directorates.
    std::vector<int> directorates;
    for (int did = 1000; did < 2000; ++did) directorates.push_back(did);
    sqlite3* h = bench::OpenLikeTheLayer(full.File("db2_97.mdb"));
    bench::AddFarms(h, 3, 1, directorates, 1000);
    sqlite3_close(h);
    bench::PrintRatio("the start form with 1,000,000 farms, vs with none (to the first paint)",
                      bench::TimesInTurns(21, run("child-start", full),
                                          run("child-start", shipped)));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
