// Texts are drawn by the same fonts when the toolkit sees only the fonts the program draws with
// as when it sees all of the system's.
#include <gtest/gtest.h>
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <memory>
#include <ostream>

#include "platform/forms/fonts.h"

// Family names print as text in failures.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// The system's whole font list, read afresh beside the one the toolkit was given.
class WholeFontList {
 public:
  WholeFontList() : config_(FcInitLoadConfigAndFonts(), FcConfigDestroy) {}

  // The installed families, each once.
  QStringList Families() const {
    QStringList families;
    FcFontSet* fonts = FcConfigGetFonts(config_.get(), FcSetSystem);
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
        if (!families.contains(name)) families.append(name);
      }
    }
    return families;
  }

  // The family the system draws a character of a request for the family with: the first font,
  // in its order of preference, that has the character.
  QString DrawnWith(const QString& family, char32_t character) const {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcConfigSubstitute(config_.get(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config_.get(), pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    QString drawnWith;
    for (int i = 0; sorted != nullptr && i < sorted->nfont && drawnWith.isEmpty(); ++i) {
      FcCharSet* characters = nullptr;
      FcChar8* name = nullptr;
      if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
          FcCharSetHasChar(characters, character) &&
          FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch) {
        drawnWith = QString::fromUtf8(reinterpret_cast<const char*>(name));
      }
    }
    if (sorted != nullptr) FcFontSetDestroy(sorted);
    return drawnWith;
  }

 private:
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_;
};

// The families that draw the text in the font, run by run.
QStringList DrawingFamilies(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families.append(run.rawFont().familyName());
  return families;
}

TEST(Fonts, TheToolkitSeesFewerFamiliesThanTheSystemHas) {
  const QStringList seen = QFontDatabase::families();
  const QStringList all = WholeFontList().Families();
  EXPECT_LT(seen.size(), all.size());
  for (const char* family : {"Noto Naskh Arabic", "Noto Sans Arabic", "Liberation Sans",
                             "Liberation Serif"}) {
    EXPECT_TRUE(seen.contains(family)) << family;
  }
}

TEST(Fonts, DesignFontsDrawWithTheirSubstitutes) {
  struct Case {
    const char* design;
    const char* arabic;
    const char* latin;  // nullptr: the design font's first substitute has no Latin letters
  };
  for (const Case& c : {Case{"Simplified Arabic", "Noto Naskh Arabic", nullptr},
                        Case{"MS Sans Serif", "Noto Sans Arabic", "Liberation Sans"},
                        Case{"Arial", "Noto Sans Arabic", "Liberation Sans"},
                        Case{"Times New Roman", "Noto Naskh Arabic", "Liberation Serif"}}) {
    const QFont font = forms::DesignFont(c.design, 10);
    EXPECT_EQ(DrawingFamilies(font, "مزرعة"), QStringList{c.arabic}) << c.design;
    if (c.latin != nullptr) {
      EXPECT_EQ(DrawingFamilies(font, "Farm"), QStringList{c.latin}) << c.design;
    }
  }
}

TEST(Fonts, UnstyledTextIsDrawnByTheFontsOfTheWholeList) {
  const WholeFontList all;
  const QFont font = QApplication::font();
  EXPECT_EQ(DrawingFamilies(font, "Abc"), QStringList{all.DrawnWith(font.family(), U'A')});
  EXPECT_EQ(DrawingFamilies(font, "مزرعة"), QStringList{all.DrawnWith(font.family(), U'م')});
}

}  // namespace
