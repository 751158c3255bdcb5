/*
 * Builds a form's non-native menu bar across the form's top and keeps the form's other controls
 * below it: each change in the bar's height shifts them and grows or shrinks the form by the same
 * amount.
 */
#include "platform/forms/menubar.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

#include "platform/forms/fonts.h"
#include "platform/forms/form.h"

namespace forms {

MenuBar::MenuBar(Form* form, const Style& style)
    : QMenuBar(form), form_(form), font_(DesignFont(style.family, style.points, style.bold)) {
  setObjectName("MenuBar");
  // Kept inside the window, so the geometry that Fit sets places it.
  setNativeMenuBar(false);
  setFont(font_);
  auto* openFirst = new QShortcut(QKeySequence(Qt::Key_F10), form);
  openFirst->setContext(Qt::WindowShortcut);
  connect(openFirst, &QShortcut::activated, this, [this] {
    const auto menus = actions();
    if (!menus.isEmpty()) setActiveAction(menus.first());
  });
  // height_ starts at 0, so the first Fit moves every control down by the whole bar: with a
  // 22-pixel bar, a control at y 10 goes to 32 and the form grows by 22.
  Fit();
}

QMenu* MenuBar::AddMenu(const std::string& name, const std::string& caption) {
  QMenu* menu = addMenu(QString::fromStdString(caption));
  menu->setObjectName(QString::fromStdString(name));
  // A menu opens as a window of its own, which takes no font from the form.
  menu->setFont(font_);
  menu->setLayoutDirection(layoutDirection());
  Fit();
  return menu;
}

QAction* MenuBar::AddItem(QMenu* menu, const std::string& name, const std::string& caption) {
  QAction* item = menu->addAction(QString::fromStdString(caption));
  item->setObjectName(QString::fromStdString(name));
  return item;
}

void MenuBar::Fit() {
  const int height = sizeHint().height();
  setGeometry(0, 0, form_->width(), height);
  const int grown = height - height_;
  if (grown == 0) return;
  height_ = height;
  for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == this || control->isWindow()) continue;
    control->move(control->x(), control->y() + grown);
  }
  const QSize size(form_->width(), form_->height() + grown);
  // Equal minimum and maximum sizes mark a fixed form, where resize would be held to the old size;
  // setFixedSize moves both bounds.
  if (form_->minimumSize() == form_->maximumSize()) {
    form_->setFixedSize(size);
  } else {
    form_->resize(size);
  }
}

}  // namespace forms
