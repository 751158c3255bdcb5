// Start-up of the start form until it is shown and the program idle, against a program that
// shows one empty window, each in child processes of their own, in the same run. Run it under
// Xvfb (xvfb-run -a build/bench/bench_start) or with QT_QPA_PLATFORM=offscreen.
//
//   bench_start                 the measure
//   bench_start child-start     the start form from the current folder's database, then quit
//   bench_start child-empty     an empty window, then quit
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/database_file.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/application.h"
#include "tests/support/test_db.h"

namespace {

// Ends the program once the events of its start have all been handled.
int RunUntilIdle(QApplication& app) {
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}

int StartForm(int argc, char** argv) {
  forms::Application app(argc, argv, farmdb::kErrorTitle);
  app.setApplicationName("OrvaneDb");
  farmdb::frmPlant start(farmdb::kDatabaseFile);
  start.ShowModeless();
  return RunUntilIdle(app);
}

int EmptyWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(640, 480);
  window.show();
  return RunUntilIdle(app);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "child-start") return StartForm(argc, argv);
  if (argc == 2 && std::string(argv[1]) == "child-empty") return EmptyWindow(argc, argv);
  try {
    // The program's folder: a fresh copy of the shipped database, as the program finds it.
    const TempDir folder;
    std::filesystem::copy_file(FARM_DATABASE_FILE, folder.File("db2_97.mdb"));
    const std::string self = bench::SelfPath();
    const auto run = [&](const char* mode) {
      return [&, mode] { bench::PeakMemoryKb({self, mode}, folder.path()); };
    };
    bench::PrintRatio("the start form shown and idle, vs an empty Qt window program",
                      bench::TimeInTurns(15, run("child-start"), run("child-empty")));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
