#pragma once
// The program's application object. An error that escapes an event handler (a database or
// file failure) is shown to the user as a clear message instead of ending the program.
#include <QApplication>
#include <functional>
#include <string>

namespace forms {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // How an escaped error is reported; by default a critical message box.
  static void SetErrorReporter(std::function<void(const std::string&)> reporter);
  static void ReportError(const std::string& message);
};

}  // namespace forms
