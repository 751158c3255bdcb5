// Texts stand in the middle of their boxes and lists, Arabic text as Latin text: a user reads
// a row of boxes and lists along one line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/forms/builders.h"
#include "platform/forms/combobox.h"
#include "platform/forms/dropdown_list.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"
#include "tests/support_gui/ink.h"

namespace {

using guitest::Ink;
using guitest::InkOf;

// A shown right-to-left form with a text box, an editable list and a drop-down list in the
// design font of the data forms, each one line of the form high.
struct Boxes {
  forms::Form form;
  forms::TextBox* box;
  forms::ComboBox* list;
  forms::DropDownList* choice;
  Boxes() {
    const forms::Style style;  // "MS Sans Serif" 8.25
    form.resize(600, 80);
    box = forms::MakeTextBox(&form, "box", {6000, 120, 1815, 360}, style);
    list = forms::MakeList(&form, "list", {3600, 120, 1815, 360}, style, {"نعم", "بقولية"});
    choice = forms::MakeDropDownList(&form, "choice", {1200, 120, 1815, 360}, style,
                                     {"نعم", "بقولية", "مركز أ1", "540", "2003/05/20"});
    form.ShowModeless();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    // No text cursor among the ink.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  }
};

TEST(TextCentre, TextsStandAtTheHeightOfADropDownListsWhateverTheirScript) {
  Boxes f;
  // The drop-down list draws its text in the middle of the list, as the toolkit's style does.
  f.choice->SetText("540");
  QApplication::processEvents();
  EXPECT_NEAR(InkOf(f.choice, 30).Middle(), (f.choice->height() - 1) / 2.0, 1.5);

  for (const char* text : {"نعم", "بقولية", "مركز أ1", "540", "2003/05/20"}) {
    SCOPED_TRACE(text);
    f.box->SetText(text);
    f.list->SetText(text);
    f.choice->SetText(text);
    QApplication::processEvents();
    const Ink chosen = InkOf(f.choice, 30);
    ASSERT_GE(chosen.top, 0) << "no text drawn";
    const std::pair<const char*, Ink> seen[] = {{"text box", InkOf(f.box, 4)},
                                                {"editable list", InkOf(f.list, 30)}};
    for (const auto& [what, ink] : seen) {
      EXPECT_NEAR(ink.Middle(), chosen.Middle(), 2.0)
          << what << ": ink " << ink.top << ".." << ink.bottom << ", the drop-down list's "
          << chosen.top << ".." << chosen.bottom;
    }
  }
}

}  // namespace
