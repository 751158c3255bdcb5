#include "platform/forms/picklist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "platform/forms/text_centre.h"
#include "platform/forms/text_length.h"

namespace forms {

namespace {

// The toolkit gives an editable list's edit line a completer of its own when the line has none.
// The lists never complete, so each edit line holds this one while it is handed to its list and
// then lets it go: no list pays for a completer it would throw away.
QCompleter* PassingCompleter() {
  static QCompleter* const completer = new QCompleter(qApp);
  return completer;
}

}  // namespace

PickList::PickList(QWidget* parent) : QComboBox(parent) {
  // Editable through its own edit line: the opened list is made when it is first shown.
  auto* edit = new QLineEdit(this);
  HoldAnyLength(*edit);
  CentreText(*edit);
  edit->setPalette(palette());
  edit->setCompleter(PassingCompleter());
  setLineEdit(edit);
  edit->setCompleter(nullptr);           // typing never completes an entry into a pick
  setInsertPolicy(QComboBox::NoInsert);  // typing never adds entries to the list
  edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  connect(edit, &QLineEdit::textEdited, this, &PickList::Typed);
}

void PickList::ConnectPicks() {
  if (picksConnected_) return;
  // The toolkit's own "activated" also fires when a typed text that names an entry is left or
  // confirmed with Enter, and for the wheel: only the opened list's own selection is a pick.
  // The opened list reports it through its container's itemSelected, after the combo box has
  // taken the entry's text.
  QObject* container = view()->parent();
  if (!container ||
      !connect(container, SIGNAL(itemSelected(QModelIndex)), this, SLOT(ItemPicked()))) {
    throw std::logic_error("the opened list reports no pick");
  }
  picksConnected_ = true;
}

void PickList::showPopup() {
  ConnectPicks();
  shownBeforePick_ = currentText();
  // The opened list is wide enough to show every entry whole.
  QAbstractItemView* list = view();
  const int entries = list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth() +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  list->setMinimumWidth(std::max(width(), entries));
  QComboBox::showPopup();
}

void PickList::ItemPicked() {
  ShowFromStart();
  emit Picked(currentText() != shownBeforePick_);
}

void PickList::keyPressEvent(QKeyEvent* event) {
  // An arrow key on the closed list opens it: the keys then move within the opened list and
  // Enter picks, instead of changing the text with no pick.
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (!(event->modifiers() & Qt::ControlModifier)) {
        showPopup();
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  QComboBox::keyPressEvent(event);
}

void PickList::wheelEvent(QWheelEvent* event) {
  // The wheel over a closed list scrolls the form, never the list's text.
  event->ignore();
}

void PickList::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason) ShowFromStart();
}

void PickList::ShowFromStart() { lineEdit()->setCursorPosition(0); }

}  // namespace forms
