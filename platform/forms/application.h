#pragma once
// The program's application object. An error that escapes an event handler (a database or
// file failure) is shown to the user as a clear message instead of ending the program.
#include <QApplication>
#include <string>

namespace forms {

class Application : public QApplication {
 public:
  // `errorTitle` is the title of the message that tells of an escaped error.
  Application(int& argc, char** argv, std::string errorTitle);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Tells of an error that escaped: a critical message box under the program's error title.
  void ReportError(const std::string& message) const;

  std::string errorTitle_;
};

}  // namespace forms
