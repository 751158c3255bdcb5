#pragma once
// Line boxes hold texts of any length. The toolkit cuts a line box's text at 32,767 characters
// by default: a longer stored text would be shown cut and written back cut by a save that
// changed nothing.
#include <QLineEdit>
#include <limits>

namespace forms {

inline void HoldAnyLength(QLineEdit& box) { box.setMaxLength(std::numeric_limits<int>::max()); }

}  // namespace forms
