#pragma once
// The fonts the toolkit is shown. Reading the whole of a system's font list, and sorting all of
// it for every font's stand-ins, is most of a form's start; a program that draws with a handful
// of families has the toolkit see just those.
#include <QString>
#include <QStringList>

namespace forms {

// From now on the toolkit sees only the installed fonts of the named families and of the family
// it draws unstyled text with, together with the families the system puts after that one up to
// the first that has Arabic letters: every text is drawn by the same fonts as with the whole
// list. Call it before the first font is used. When the system's font setup cannot be read so,
// the toolkit keeps the whole list.
void LimitFontsTo(const QStringList& families, const QString& interfaceFamily);

}  // namespace forms
