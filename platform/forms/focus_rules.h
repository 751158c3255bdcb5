#pragma once
// When a control's loss of focus counts as the toolkit's LostFocus event.
#include <QFocusEvent>

namespace forms {

// True when the focus went elsewhere within this program: to another control, or to a window
// of the program (such as a modal dialog). Not when the whole program lost the focus to
// another program, nor for a popup of the control itself.
bool FocusLeftWithinProgram(const QFocusEvent* event);

}  // namespace forms
