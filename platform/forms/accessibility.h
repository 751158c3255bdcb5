#pragma once
// What a screen reader is told of the controls, through the toolkit's accessibility interface.
// A box is named by its label's caption; so are the parts of it that a reader reaches on their
// own (a list's text part, a text box's scroll bars). An editable list is announced by that
// name, with its shown text as its value (the toolkit's own interface names it by its value).
#include <QString>

class QLabel;
class QWidget;

namespace forms {

// Names the control, and the parts of it that a reader reaches, by its label's caption.
void NameByLabel(QWidget* control, const QString& caption);

// Makes the window stand for one message, the label's text, as the toolkit's own message box
// does: a screen reader is told it is an alert, named by its title, whose description (and
// value) is the message, and is told of the alert when the window is shown.
void AnnounceAsAlert(QWidget* window, QLabel* message);

// Gives the toolkit the program's own interfaces (the editable lists', the tables', the
// alerts'); once, at start.
void InstallAccessibility();

}  // namespace forms
