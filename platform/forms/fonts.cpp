#include "platform/forms/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

#include "platform/forms/font_set.h"

namespace forms {

namespace {

// The fonts the forms name, each with the installed fonts that stand in for it, in order:
// Arabic glyphs come from Noto; Latin glyphs from the metric-compatible Liberation fonts.
const QList<QPair<QString, QStringList>>& Substitutes() {
  static const QList<QPair<QString, QStringList>> substitutes = {
      {"Simplified Arabic", {"Noto Naskh Arabic", "Noto Sans Arabic", "Liberation Serif"}},
      {"Times New Roman", {"Liberation Serif", "Noto Naskh Arabic", "Noto Sans Arabic"}},
      {"Arial", {"Liberation Sans", "Noto Sans Arabic", "Noto Naskh Arabic"}},
      {"MS Sans Serif", {"Liberation Sans", "Noto Sans Arabic", "Noto Naskh Arabic"}},
  };
  return substitutes;
}

// Each design family with the families a font of that name is made of, worked out once at
// start: the families installed of its substitutes, in their order. A font then names the
// installed families themselves, and no request has to look for a family that is not there.
QHash<QString, QStringList>& ResolvedFamilies() {
  static QHash<QString, QStringList> resolved;
  return resolved;
}

}  // namespace

void SetUpFonts() {
  QStringList drawnWith;
  for (const auto& [family, substitutes] : Substitutes()) {
    for (const QString& s : substitutes) {
      if (!drawnWith.contains(s)) drawnWith.append(s);
    }
  }
  LimitFontsTo(drawnWith, QGuiApplication::font().family());
  const QStringList installed = QFontDatabase::families();
  for (const auto& [family, substitutes] : Substitutes()) {
    QFont::insertSubstitutions(family, substitutes);
    QStringList families;
    for (const QString& s : substitutes) {
      if (installed.contains(s)) families.append(s);
    }
    if (!families.isEmpty()) ResolvedFamilies().insert(family, families);
  }
}

QFont DesignFont(const QString& family, double points, bool bold) {
  QFont font(family);
  const auto it = ResolvedFamilies().constFind(family);
  if (it != ResolvedFamilies().constEnd()) font.setFamilies(*it);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace forms
