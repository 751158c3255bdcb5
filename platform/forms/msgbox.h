#pragma once
// The toolkit's standard message box, with Arabic button captions. A screen reader is told it
// is an alert whose description is the message, and its picture by name.
#include <string>

class QWidget;

namespace forms {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Critical };
enum class MsgAnswer { Ok, Yes, No };

// What a screen reader calls a message's picture ("خطأ", "معلومة"); empty for none.
std::string MsgIconName(MsgIcon icon);

// Shows the box modally and returns the answer; closing it with its window's close button
// answers Ok for an Ok box and No for a Yes/No box.
MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title, QWidget* parent = nullptr);

}  // namespace forms
