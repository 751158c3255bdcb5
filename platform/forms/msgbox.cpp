/*
 * Shows right-to-left message boxes with Arabic captions, owned by the current dialog owner when
 * no parent is given, and names the icon for screen readers through MsgIconName.
 */
#include "platform/forms/msgbox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/forms/form.h"

namespace forms {

std::string MsgIconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical:
      return "خطأ";
    case MsgIcon::Information:
      return "معلومة";
    case MsgIcon::None:
      break;
  }
  return {};
}

MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title, QWidget* parent) {
  // Without a parent, the box belongs to whatever Form::DialogOwner finds, possibly none.
  if (!parent) parent = Form::DialogOwner();
  QMessageBox box(parent);
  box.setLayoutDirection(Qt::RightToLeft);
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(QString::fromStdString(text));
  box.setAccessibleDescription(box.text());
  switch (icon) {
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  // The toolkit leaves the picture without a name.
  if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
    picture->setAccessibleName(QString::fromStdString(MsgIconName(icon)));
  }
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  if (buttons == MsgButtons::YesNo) {
    yes = box.addButton(QStringLiteral("نعم"), QMessageBox::YesRole);
    no = box.addButton(QStringLiteral("لا"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape and the close button act as No.
    box.setEscapeButton(no);
  } else {
    QPushButton* ok = box.addButton(QStringLiteral("موافق"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
  }
  box.exec();
  // An Ok box has one answer whatever closed it; in a Yes/No box anything but the Yes button
  // counts as No.
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace forms
