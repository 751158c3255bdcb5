#pragma once
// When a control's loss of focus counts as the toolkit's LostFocus event.
#include <QFocusEvent>

class QWidget;

namespace forms {

// True when the focus went elsewhere within this program: to another control, or to a window
// of the program (such as a modal dialog). Not when the whole program lost the focus to
// another program, nor for a popup of the control itself.
bool FocusLeftWithinProgram(const QFocusEvent* event);

// True when the focus now stands on a control of that window: the user moved on within it.
// Not when a message box or another window took the focus, nor when no control has it.
bool FocusStaysIn(const QWidget* window);

}  // namespace forms
