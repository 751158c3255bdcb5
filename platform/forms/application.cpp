#include "platform/forms/application.h"

#include <exception>

#include "platform/forms/accessibility.h"
#include "platform/forms/fonts.h"
#include "platform/forms/idle_reads.h"
#include "platform/forms/msgbox.h"

namespace forms {
namespace {
std::function<void(const std::string&)>& Reporter() {
  static std::function<void(const std::string&)> reporter;
  return reporter;
}
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setLayoutDirection(Qt::RightToLeft);
  SetUpFonts();
  InstallAccessibility();
  PauseReadsWhenIdle();
}

void Application::SetErrorReporter(std::function<void(const std::string&)> reporter) {
  Reporter() = std::move(reporter);
}

void Application::ReportError(const std::string& message) {
  if (Reporter()) {
    Reporter()(message);
  } else {
    MsgBox(message, MsgButtons::Ok, MsgIcon::Critical, "خطأ");
  }
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("خطأ غير متوقع");
  }
  return false;
}

}  // namespace forms
