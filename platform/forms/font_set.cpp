#include "platform/forms/font_set.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace forms {
namespace {

// Fontconfig's objects, freed by their own functions.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const FcChar8* Utf8(const QByteArray& text) {
  return reinterpret_cast<const FcChar8*>(text.constData());
}

QString FamilyOf(FcPattern* font) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

bool HasArabic(FcPattern* font) {
  FcLangSet* languages = nullptr;
  return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
         FcLangSetHasLang(languages, Utf8("ar")) != FcLangDifferentLang;
}

// The families a request for the family is drawn with, in the system's order of preference:
// the one it resolves to, then the next ones up to the first that has Arabic letters.
QStringList DrawingFamilies(FcConfig* config, const QString& family) {
  QStringList families;
  const Owned<FcPattern> pattern(FcPatternCreate(), FcPatternDestroy);
  if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, Utf8(family.toUtf8())) ||
      !FcConfigSubstitute(config, pattern.get(), FcMatchPattern)) {
    return families;
  }
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const Owned<FcFontSet> sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result),
                                FcFontSetDestroy);
  if (!sorted) return families;
  for (int i = 0; i < sorted->nfont; ++i) {
    const QString name = FamilyOf(sorted->fonts[i]);
    if (!name.isEmpty() && !families.contains(name)) families.append(name);
    if (HasArabic(sorted->fonts[i])) break;
  }
  return families;
}

// A font setup rule that admits the families' fonts and no other.
QByteArray OnlyTheseFamilies(const QStringList& families) {
  QString rule = "<fontconfig><selectfont><acceptfont>";
  for (const QString& family : families) {
    rule += "<pattern><patelt name=\"family\"><string>" + family.toHtmlEscaped() +
            "</string></patelt></pattern>";
  }
  rule += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
  return rule.toUtf8();
}

}  // namespace

void LimitFontsTo(const QStringList& families, const QString& interfaceFamily) {
  // The system's own setup and font list, as the toolkit would read them.
  const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  if (!config) return;
  QStringList kept = families;
  for (const QString& family : DrawingFamilies(config.get(), interfaceFamily)) {
    if (!kept.contains(family)) kept.append(family);
  }
  // The same setup with the list read again through the rule; the toolkit then finds it set.
  if (!FcConfigParseAndLoadFromMemory(config.get(), Utf8(OnlyTheseFamilies(kept)), FcTrue) ||
      !FcConfigBuildFonts(config.get())) {
    return;
  }
  // None of them installed: the toolkit had better see the whole list than nothing.
  const FcFontSet* fonts = FcConfigGetFonts(config.get(), FcSetSystem);
  if (fonts == nullptr || fonts->nfont == 0) return;
  FcConfigSetCurrent(config.get());
}

}  // namespace forms
