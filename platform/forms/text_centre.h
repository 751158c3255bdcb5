#pragma once
// Line boxes show their text in the middle of the box, Arabic text as Latin text. The toolkit
// centres a line box's text by the height the text takes in the box's font, but stands it on
// the baseline of the box's font: Arabic letters, drawn by an Arabic font much taller than the
// box's Latin font, make the text taller, so the line goes up and the letters stand at the
// top of the box. Centring lengthens the box's room downwards by as much as the text is taller
// than the box's font, so that every text stands on the baseline a text of that font stands on.
class QLineEdit;

namespace forms {

// Keeps the box's text centred as its text and font change.
void CentreText(QLineEdit& box);

}  // namespace forms
