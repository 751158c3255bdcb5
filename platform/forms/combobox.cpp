/*
 * Builds the editable list box on PickList. PickList's Picked and Typed become Click and Change.
 * Each change the program makes to the text or list runs under a signal blocker, so it raises
 * neither signal.
 */
#include "platform/forms/combobox.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "platform/forms/focus_rules.h"

namespace forms {

ComboBox::ComboBox(QWidget* parent) : PickList(parent) {
  connect(this, &PickList::Picked, this, [this](bool changed) {
    if (changed) emit Change();
    emit Click();
  });
  connect(this, &PickList::Typed, this, &ComboBox::Change);
}

std::string ComboBox::Text() const { return currentText().toStdString(); }

void ComboBox::SetText(const std::string& text) {
  const QString value = QString::fromStdString(text);
  // findText gives -1 when no entry matches exactly, so a text outside the list leaves no entry
  // current and setEditText still shows it.
  const int at = findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
  const QSignalBlocker block(this);
  setCurrentIndex(at);
  setEditText(value);
  ShowFromStart();  // a text set by the program shows from its start
}

void ComboBox::AddItem(const std::string& entry) { AddItems({entry}); }

void ComboBox::AddItems(const std::vector<std::string>& entries) {
  const QSignalBlocker block(this);
  // The shown text is saved before addItems, because adding to an empty list makes its first entry
  // current. It is then put back, with the matching entry, if any, made current.
  const QString text = currentText();
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) items.append(QString::fromStdString(entry));
  addItems(items);
  setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
  setEditText(text);
}

void ComboBox::Clear() {
  const QSignalBlocker block(this);
  clear();
  // clear() drops the entries; the edit text is emptied on its own.
  setEditText(QString());
}

std::string ComboBox::List(int index) const {
  if (index < 0 || index >= count()) return {};
  return itemText(index).toStdString();
}

void ComboBox::SetFocus() { setFocus(Qt::OtherFocusReason); }

void ComboBox::focusOutEvent(QFocusEvent* event) {
  // The base runs first so PickList's own focus handling happens; LostFocus follows only when
  // FocusLeftWithinProgram accepts the reason.
  PickList::focusOutEvent(event);
  if (FocusLeftWithinProgram(event)) emit LostFocus();
}

}  // namespace forms
