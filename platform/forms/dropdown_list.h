#pragma once
// A drop-down list to choose from only: the user opens it and picks an entry; nothing can be
// typed. Nothing is chosen until the user picks.
#include <QComboBox>
#include <string>
#include <vector>

#include "platform/forms/builders.h"

namespace forms {

class DropDownList : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDownList(QWidget* parent = nullptr);
  // The chosen entry; the empty text while none is chosen.
  std::string Text() const;
  // Chooses the entry with that text (none for any other text); this is no pick.
  void SetText(const std::string& text);

 signals:
  // The user picked an entry.
  void Click();
};

DropDownList* MakeDropDownList(QWidget* parent, const std::string& name, const Rect& place,
                               const Style& style, const std::vector<std::string>& entries);

}  // namespace forms
