#pragma once
// Working the farm's data forms as a user does, shared by their fixtures: the fixture's
// greenhouse farm, showing a form, giving it back the activation, typing into its boxes and
// reading numbers back.
#include <QLineEdit>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/form.h"

namespace guitest {

// The fixture's farm "مزرعة الصوب" (gid 10, did 100, fid 1) as a condition on its rows.
inline constexpr const char* kGreenhouseKey = "gid = 10 and did = 100 and fid = 1";

// Shows the form without waiting and makes it the active window; false when it did not become
// active.
[[nodiscard]] bool ShowActive(forms::Form& form);
// Makes the window the active one again, as a window manager does after a dialog closes (off
// screen nothing does); left alone while a modal window is up.
void ActivateUnlessModal(QWidget* window);
// Lets pending events run.
void Settle();
// The program waits for the user a moment: an event loop runs and waits for events, as the
// program's own loop does between the user's actions (Settle only runs what is pending).
void WaitForUser();

// The line a user types into: the box itself, or a list's edit line; nullptr for another
// control.
QLineEdit* EditOf(QWidget* box);
// Key presses that carry their text, as a keyboard of any language sends them.
void TypeKeys(QLineEdit* edit, const std::string& text);
// The user clicks into the box, empties it and types the text, and stays there.
void ClickAndType(QWidget* box, const std::string& text);

// A whole-number first column of the query's first row, or -1 when there is no row.
long long Count(const std::string& sql);

// Marks a column without a value in a stored row.
inline constexpr const char* kNull = "<null>";

// Every row of the query in its order, each as its columns' texts (kNull for no value): what a
// write must leave exactly as it was.
using StoredRow = std::map<std::string, std::string>;
std::vector<StoredRow> StoredRows(const std::string& sql);
// The first of them; empty when the query gives no row.
StoredRow FirstStoredRow(const std::string& sql);

}  // namespace guitest
