#pragma once
// What a screen reader is told of the controls, through the toolkit's accessibility interface.
// A box is named by its label's caption; so are the parts of it that a reader reaches on their
// own (a list's text part, a text box's scroll bars). An editable list is announced by that
// name, with its shown text as its value (the toolkit's own interface names it by its value).
#include <QString>

class QWidget;

namespace forms {

// Names the control, and the parts of it that a reader reaches, by its label's caption.
void NameByLabel(QWidget* control, const QString& caption);

// Gives the toolkit the program's own interfaces (the editable lists', the tables'); once, at
// start.
void InstallAccessibility();

}  // namespace forms
