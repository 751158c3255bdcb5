#include "platform/forms/accessibility.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include "platform/forms/accessible_grid.h"

namespace forms {
namespace {

// An editable list: named by its label, its value the shown text, its children the text part
// and, once it has been made, the opened list.
class AccessibleList : public QAccessibleWidget {
 public:
  explicit AccessibleList(QWidget* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
    addControllingSignal(QLatin1String("activated(int)"));
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      List()->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

  // The opened list is asked for only when it exists: asking the list for it would make it.
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    if (QLineEdit* edit = List()->lineEdit()) children.append(edit);
    if (auto* opened = List()->findChild<QAbstractItemView*>()) children.append(opened);
    return children;
  }
};

// The property that marks a window standing for one message: the label that shows it.
constexpr const char* kAlertMessage = "forms_alertMessage";

// A window that stands for one message: an alert named by its title, the message its
// description and its value (the toolkit's message box gives its text as the value).
class AccessibleAlert : public QAccessibleWidget {
 public:
  AccessibleAlert(QWidget* window, QLabel* message)
      : QAccessibleWidget(window, QAccessible::AlertMessage), message_(message) {}

  QString text(QAccessible::Text kind) const override {
    if ((kind == QAccessible::Description || kind == QAccessible::Value) && message_ != nullptr) {
      return message_->text();
    }
    return QAccessibleWidget::text(kind);
  }

 private:
  QPointer<QLabel> message_;
};

// Tells a screen reader of the alert when its window is shown, as the toolkit's message box
// does.
class AlertShown : public QObject {
 public:
  explicit AlertShown(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Show) {
      QAccessibleEvent shown(watched, QAccessible::Alert);
      QAccessible::updateAccessibility(&shown);
    }
    return false;
  }
};

QAccessibleInterface* ProgramInterfaces(const QString& className, QObject* object) {
  if (auto* message = qvariant_cast<QLabel*>(object->property(kAlertMessage));
      message != nullptr && object->isWidgetType()) {
    return new AccessibleAlert(static_cast<QWidget*>(object), message);
  }
  if (className == QLatin1String("forms::PickList") && object->isWidgetType()) {
    return new AccessibleList(static_cast<QWidget*>(object));
  }
  // Every table of cells: the toolkit's own places a right-to-left table's headings unmirrored
  // and leaves the corner without a name.
  if (className == QLatin1String("QTableView")) return AccessibleGridFor(object);
  return nullptr;
}

}  // namespace

void NameByLabel(QWidget* control, const QString& caption) {
  const QString name = caption.trimmed();
  control->setAccessibleName(name);
  if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->lineEdit()) {
    list->lineEdit()->setAccessibleName(name);
  }
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
    area->verticalScrollBar()->setAccessibleName(name);
    area->horizontalScrollBar()->setAccessibleName(name);
  }
}

void AnnounceAsAlert(QWidget* window, QLabel* message) {
  window->setProperty(kAlertMessage, QVariant::fromValue(message));
  new AlertShown(window);
}

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ProgramInterfaces);
    return true;
  }();
  (void)installed;
}

}  // namespace forms
