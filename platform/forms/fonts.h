#pragma once
// Fonts as the forms name them, with substitutes for the ones this system lacks.
#include <QFont>
#include <QString>

namespace forms {

// Registers substitutes for "Simplified Arabic", "MS Sans Serif", "Times New Roman" and
// "Arial" so that Arabic text renders shaped and joined, and has the toolkit see only the fonts
// the program draws with. Call once after the application starts, before any text is drawn.
void SetUpFonts();

// A font by its design name, size in points and weight.
QFont DesignFont(const QString& family, double points, bool bold = false);

}  // namespace forms
