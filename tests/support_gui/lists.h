#pragma once
// Working a form's lists as a user does: real mouse clicks and key presses on the list and on
// its opened list.
#include <QComboBox>
#include <string>

namespace guitest {

// Clicks the list's drop-down button; the list opens.
void OpenList(QComboBox* list);
// Opens the list and clicks the named entry in it. False when the list has no such entry or
// did not open.
bool PickWithMouse(QComboBox* list, const std::string& entry);
// Tabs into the list, opens it with F4, moves to the named entry with the arrow keys in the
// opened list and presses Enter: no click on the list at all.
bool PickWithKeys(QComboBox* list, const std::string& entry);
// Closes an opened list with Escape, picking nothing.
void CloseList(QComboBox* list);

}  // namespace guitest
