// An error that escapes a handler (a broken invariant of the program's own code) stops the
// action and is told under the program's one error title; the program goes on.
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "farmdb/shell/messages.h"
#include "platform/forms/builders.h"
#include "platform/forms/form.h"
#include "tests/support_gui/dialogs.h"

namespace {

TEST(EscapedErrorTest, IsToldUnderTheProgramsErrorTitleAndTheProgramGoesOn) {
  guitest::DialogAnswerer dialogs;
  forms::Form form;
  forms::CommandButton* button =
      forms::MakeButton(&form, "Save", "حفظ", {120, 120, 1200, 480}, forms::Style{});
  int clicks = 0;
  QObject::connect(button, &forms::CommandButton::Click, &form, [&clicks] {
    ++clicks;
    throw std::logic_error("a box is kept in a member of another kind");
  });
  form.ShowModeless();
  for (int i = 0; i < 2; ++i) QTest::mouseClick(button, Qt::LeftButton);

  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  for (const guitest::ShownDialog& shown : dialogs.Shown()) {
    EXPECT_EQ(shown.title, farmdb::kErrorTitle);
    EXPECT_EQ(shown.title, "خــــطـــــأ");
    EXPECT_EQ(shown.text, "a box is kept in a member of another kind");
  }
  form.Unload();
}

}  // namespace
