#include "platform/forms/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace forms {

void RegisterFontSubstitutes() {
  // Arabic glyphs come from Noto; Latin glyphs from the metric-compatible Liberation fonts.
  QFont::insertSubstitutions("Simplified Arabic",
                             {"Noto Naskh Arabic", "Noto Sans Arabic", "Liberation Serif"});
  QFont::insertSubstitutions("Times New Roman",
                             {"Liberation Serif", "Noto Naskh Arabic", "Noto Sans Arabic"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Noto Sans Arabic", "Noto Naskh Arabic"});
  QFont::insertSubstitutions("MS Sans Serif",
                             {"Liberation Sans", "Noto Sans Arabic", "Noto Naskh Arabic"});
}

QFont DesignFont(const QString& family, double points, bool bold) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace forms
