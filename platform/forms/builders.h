#pragma once
// Builders of a form's controls in the program's styles: each control gets its object name,
// its place in twips and its style in one call. A label that names a box is built as that
// box's buddy, so that a screen reader announces the box by the label's caption.
#include <QColor>
#include <QString>
#include <string>
#include <vector>

#include "platform/forms/combobox.h"
#include "platform/forms/controls.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace forms {

// A place on a form, in twips.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A font by its design name, with an optional background colour for buttons and labels.
struct Style {
  QString family = QStringLiteral("MS Sans Serif");
  double points = 8.25;
  bool bold = false;
  QColor back = QColor();  // invalid: the toolkit's own background
};

Label* MakeLabel(QWidget* parent, const std::string& name, const std::string& caption,
                 const Rect& place, const Style& style, QWidget* buddy = nullptr);
// A heading: a label whose caption stands in the middle of its place.
Label* MakeHeading(QWidget* parent, const std::string& name, const std::string& caption,
                   const Rect& place, const Style& style);
// A unit label that stands beside its box (its text right-aligned, on one line).
Label* MakeUnit(QWidget* parent, const std::string& name, const std::string& caption,
                const Rect& place, const Style& style);
TextBox* MakeTextBox(QWidget* parent, const std::string& name, const Rect& place,
                     const Style& style);
// A text box of several lines with both scroll bars.
MemoBox* MakeMemoBox(QWidget* parent, const std::string& name, const Rect& place,
                     const Style& style);
// An editable list with its entries, its text empty.
ComboBox* MakeList(QWidget* parent, const std::string& name, const Rect& place, const Style& style,
                   const std::vector<std::string>& entries);
CommandButton* MakeButton(QWidget* parent, const std::string& name, const std::string& caption,
                          const Rect& place, const Style& style);
Frame* MakeFrame(QWidget* parent, const std::string& name, const std::string& caption,
                 const Rect& place, const Style& style);

}  // namespace forms
