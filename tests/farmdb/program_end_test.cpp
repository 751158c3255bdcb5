// The program's own start and end, ended as a user ends it: the window closed, the program
// menu's end chosen, or a start that fails for want of its database file (its message
// answered). Each case is a process of its own, named by the argument, so that the program's
// end runs whole, the destruction of what it leaves to the end included. Built with the address
// sanitizer (scripts/test does so too), an end that touches freed memory fails the case.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "farmdb/program.h"
#include "tests/support/test_db.h"

namespace {

std::string how;  // "close", "quit" or "no-database"

void Press(QWidget* target, Qt::Key key) {
  QTest::keyClick(target, key);
  QApplication::processEvents();
}

QWidget* Shown(const char* className, const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->inherits(className) &&
        (name == nullptr || window->objectName() == name)) {
      return window;
    }
  }
  return nullptr;
}

// Once the program waits for the user, the user ends it; false while it is not up yet.
bool EndAsTheUserDoes() {
  if (how == "no-database") {
    QWidget* box = Shown("QMessageBox", nullptr);
    if (box == nullptr) return false;
    Press(box, Qt::Key_Return);
    return true;
  }
  QWidget* start = Shown("QWidget", "frmPlant");
  if (start == nullptr || QApplication::activeModalWidget() != nullptr) return false;
  if (how == "close") {
    start->close();
    return true;
  }
  // The program menu's end: F10, to the menu on the left, down to its entry, Enter.
  QApplication::setActiveWindow(start);
  for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return}) {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr) {
      Press(popup, key);
    } else {
      QTest::keyClick(start->windowHandle(), key);
      QApplication::processEvents();
    }
  }
  return true;
}

void WatchForTheProgram() {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    if (EndAsTheUserDoes()) poll->stop();
  });
  poll->start(50);
  // Should the user's way not end it, the program ends with another status.
  QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
}
Q_COREAPP_STARTUP_FUNCTION(WatchForTheProgram)

}  // namespace

int main(int argc, char** argv) {
  how = argc > 1 ? argv[1] : "";
  if (how != "close" && how != "quit" && how != "no-database") {
    std::cerr << "usage: program_end_test close|quit|no-database\n";
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path home = std::filesystem::current_path();
  int status = 0;
  {
    TempDir dir;
    if (how != "no-database") BuildTestDatabase(dir.File("db2_97.mdb"), true);
    std::filesystem::current_path(dir.path());
    status = farmdb::RunOrvaneDb(argc, argv);
    std::filesystem::current_path(home);
  }
  const int expected = how == "no-database" ? 2 : 0;
  if (status != expected) {
    std::cerr << how << ": the program ended with " << status << ", not " << expected << '\n';
    return 1;
  }
  return 0;
}
