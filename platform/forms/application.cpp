/*
 * Builds the application object: every window is laid out right to left, and fonts, accessibility
 * and paused idle reads are set up before any window opens. An exception thrown while an event is
 * delivered is caught and shown as a critical message.
 */
#include "platform/forms/application.h"

#include <exception>

#include "platform/forms/accessibility.h"
#include "platform/forms/fonts.h"
#include "platform/forms/idle_reads.h"
#include "platform/forms/msgbox.h"

namespace forms {

Application::Application(int& argc, char** argv, std::string errorTitle)
    : QApplication(argc, argv), errorTitle_(std::move(errorTitle)) {
  setLayoutDirection(Qt::RightToLeft);
  SetUpFonts();
  InstallAccessibility();
  PauseReadsWhenIdle();
}

void Application::ReportError(const std::string& message) const {
  MsgBox(message, MsgButtons::Ok, MsgIcon::Critical, errorTitle_);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("خطأ غير متوقع");
  }
  // An event whose handler threw counts as not handled.
  return false;
}

}  // namespace forms
