#pragma once
// An editable list box: the user picks an entry or types any text; the box holds the shown
// text. Click runs only when the user picks an entry in the opened list; Change runs when the
// user types, or picks an entry that changes the shown text.
#include <string>
#include <vector>

#include "platform/forms/picklist.h"

namespace forms {

class ComboBox : public PickList {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(const std::string& text);
  // Adds entries at the end of the list; the text stays as it is.
  void AddItem(const std::string& entry);
  void AddItems(const std::vector<std::string>& entries);
  // Empties the list, and its text with it.
  void Clear();
  // The entry at a position; the empty text past the end of the list.
  std::string List(int index) const;
  int ListCount() const { return count(); }
  void SetFocus();

 signals:
  void Click();
  void Change();
  void LostFocus();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace forms
