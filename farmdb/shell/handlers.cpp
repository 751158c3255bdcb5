#include "farmdb/shell/handlers.h"

#include <QWidget>
#include <algorithm>
#include <string_view>

#include "platform/runtime/bidi_text.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"

namespace farmdb {
namespace {

// The forms that tell the user through the message dialog (the dialog itself included, for a
// failure while it is up); every other form uses the standard message box.
constexpr std::string_view kDialogForms[] = {"frmPlant",  "frmSW",      "frmsoilana",
                                             "frmwatana", "frmClimate", "frmMsg"};

// The form of a window: the window itself or the nearest form it belongs to (a standard
// message box belongs to the form that showed it).
bool ReportsThroughMessageDialog(const QWidget* window) {
  for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<const forms::Form*>(w) != nullptr) {
      const std::string name = w->objectName().toStdString();
      return std::find(std::begin(kDialogForms), std::end(kDialogForms), name) !=
             std::end(kDialogForms);
    }
  }
  return true;
}

}  // namespace

std::string DatabaseFailureReason(const db::DbError& error) {
  switch (error.cause()) {
    case db::FailureCause::Locked:
      return "ملف قاعدة البيانات مقفل من برنامج آخر، أعد المحاولة بعد قليل";
    case db::FailureCause::DiskFull:
      return "القرص ممتلئ، لا مكان فيه للتغيير";
    case db::FailureCause::ReadOnly:
      return "ملف قاعدة البيانات أو المجلد الذى يحويه للقراءة فقط";
    case db::FailureCause::Damaged:
      return "ملف قاعدة البيانات تالف";
    case db::FailureCause::Gone:
      return "لم يعد السجل موجودا، فقد حذفه أو غيره برنامج آخر";
    case db::FailureCause::Renumbered:
      return "أعاد برنامج آخر ترقيم سجلات الملف فلم يحفظ التغيير، أعد المحاولة";
    case db::FailureCause::Other:
      break;
  }
  return rt::Isolated(error.reason());
}

void ReportDatabaseFailure(const db::DbError& error) {
  const std::string text = kDatabaseFailed + DatabaseFailureReason(error);
  if (ReportsThroughMessageDialog(forms::Form::DialogOwner())) {
    ShowError(text);
  } else {
    forms::MsgBox(text, forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle);
  }
}

}  // namespace farmdb
