/*
 * Builds the pick-only drop-down. The control turns activated into Click. MakeDropDownList places
 * it in twips with the design font and fills its entries.
 */
#include "platform/forms/dropdown_list.h"

#include "platform/forms/fonts.h"
#include "platform/forms/twips.h"

namespace forms {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

std::string DropDownList::Text() const { return currentText().toStdString(); }

void DropDownList::SetText(const std::string& text) {
  const QSignalBlocker block(this);
  // An unknown text gives -1, which clears the choice; the blocker silences the index-change
  // signals.
  setCurrentIndex(findText(QString::fromStdString(text), Qt::MatchExactly));
}

DropDownList* MakeDropDownList(QWidget* parent, const std::string& name, const Rect& place,
                               const Style& style, const std::vector<std::string>& entries) {
  auto* list = new DropDownList(parent);
  list->setObjectName(QString::fromStdString(name));
  list->setFont(DesignFont(style.family, style.points, style.bold));
  list->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
  for (const std::string& entry : entries) list->addItem(QString::fromStdString(entry));
  // Adding to an empty list makes its first entry current; -1 undoes that, so nothing is chosen.
  list->setCurrentIndex(-1);
  return list;
}

}  // namespace forms
