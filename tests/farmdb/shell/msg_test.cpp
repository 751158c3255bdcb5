// The message dialog: what each request shows, the answer it leaves, and a request made while
// a dialog is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "farmdb/shell/frmMsg.h"
#include "platform/forms/twips.h"

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/messages.h"
#include "tests/support_gui/dialogs.h"
#include "tests/support_gui/farm_forms.h"

namespace {

using guitest::Answer;
using guitest::DialogAnswerer;

// Tests the farmdb message calls: ShowMessage, ShowError, ShowNotice and AskQuestion. Each call
// sets the globals MsgTitle, MsgText, MsgIcon and MsgButtons, shows frmMsg and leaves the answer
// in MsgResult, while MsgShowing marks that a dialog is up. These globals outlive a test, so SetUp
// clears MsgShowing and MsgResult before each one. The DialogAnswerer records every dialog shown,
// with its title, text, pictures, buttons, focus and accessibility data, and answers it from its
// queue.
class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    farmdb::MsgShowing = 0;
    farmdb::MsgResult = 0;
  }
  DialogAnswerer dialogs_;
};

// Pairs one icon code and one buttons code with the picture and the button captions that code pair
// should show.
struct Combination {
  std::int16_t icon;
  std::int16_t buttons;
  std::string picture;
  std::vector<std::string> captions;
};

TEST_F(MessageTest, EachIconAndButtonRequestShowsItsPictureAndButtons) {
  // Icon 1 shows the error picture, 2 shows the information picture, and 0 or 3 show both. Buttons
  // 1 gives OK alone, 2 gives the two question buttons, and 0 or 7 give all three.
  const std::vector<Combination> cases = {
      {1, 1, "error", {"موافـــق"}},
      {2, 1, "information", {"موافـــق"}},
      {2, 2, "information", {"لا", "نــعم"}},
      {1, 2, "error", {"لا", "نــعم"}},
      {0, 0, "both", {"لا", "موافـــق", "نــعم"}},
      {3, 7, "both", {"لا", "موافـــق", "نــعم"}},
  };
  for (const auto& c : cases) {
    dialogs_.Clear();
    dialogs_.Queue(Answer::Close);
    farmdb::ShowMessage("عنوان", "نص الرسالة", c.icon, c.buttons);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    const auto& shown = dialogs_.Shown()[0];
    EXPECT_EQ(shown.title, "عنوان");
    EXPECT_EQ(shown.text, "نص الرسالة");
    EXPECT_EQ(shown.picture, c.picture) << c.icon << "/" << c.buttons;
    // Both caption lists are sorted, so only which buttons appear is checked, not their order.
    auto buttons = shown.buttons;
    std::sort(buttons.begin(), buttons.end());
    auto expected = c.captions;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(buttons, expected) << c.icon << "/" << c.buttons;
  }
}

TEST_F(MessageTest, AnswersAndTheStateLeftBehind) {
  struct Case {
    Answer answer;
    std::int16_t result;
  };
  // Yes reads 1, No reads 2, and closing reads 0. MsgResult is preset to 9 each time, so a stale
  // value would show.
  for (const Case c : {Case{Answer::Yes, 1}, Case{Answer::No, 2}, Case{Answer::Close, 0}}) {
    farmdb::MsgResult = 9;
    dialogs_.Queue(c.answer);
    EXPECT_EQ(farmdb::AskQuestion("سؤال؟"), c.result);
    // After the dialog closes, MsgIcon and MsgButtons are back to 0, while the title and the text
    // of the request stay.
    EXPECT_EQ(farmdb::MsgShowing, 0);
    EXPECT_EQ(farmdb::MsgIcon, 0);
    EXPECT_EQ(farmdb::MsgButtons, 0);
    EXPECT_EQ(farmdb::MsgTitle, "استفسار");
    EXPECT_EQ(farmdb::MsgText, "سؤال؟");
  }
  for (Answer a : {Answer::Ok, Answer::Close}) {
    farmdb::MsgResult = 9;
    dialogs_.Queue(a);
    farmdb::ShowError("خطأ ما");
    // An error leaves 0 whether it is acknowledged with OK or closed.
    EXPECT_EQ(farmdb::MsgResult, 0);
  }
}

// Enter presses whichever button has the focus: the first question button on a question, giving 1,
// and OK on an error.
TEST_F(MessageTest, EnterAnswersWithTheFocusedButtonOkOrYes) {
  dialogs_.Queue(Answer::Enter);
  farmdb::MsgResult = 9;
  EXPECT_EQ(farmdb::AskQuestion("سؤال؟"), 1);
  dialogs_.Queue(Answer::Enter);
  farmdb::ShowError("خطأ ما");
  EXPECT_EQ(farmdb::MsgResult, 0);
  ASSERT_EQ(dialogs_.Shown().size(), 2u) << "each dialog closed at the first Enter";
  EXPECT_EQ(dialogs_.Shown()[0].focused, "نــعم");
  EXPECT_EQ(dialogs_.Shown()[1].focused, "موافـــق");
  EXPECT_EQ(farmdb::MsgShowing, 0);
}

TEST_F(MessageTest, TheKindsUseTheirTitlesAndAQuestionAfterAnErrorShowsYesAndNo) {
  dialogs_.Queue({Answer::Ok, Answer::Ok, Answer::Yes});
  farmdb::ShowError("أ");
  farmdb::ShowNotice("ب");
  farmdb::AskQuestion("ج");
  ASSERT_EQ(dialogs_.Shown().size(), 3u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "error");
  EXPECT_EQ(dialogs_.Shown()[1].title, "معلومة");
  EXPECT_EQ(dialogs_.Shown()[1].picture, "information");
  EXPECT_EQ(dialogs_.Shown()[2].title, "استفسار");
  EXPECT_EQ(dialogs_.Shown()[2].buttons.size(), 2u);
}

// A user who cannot see the dialog hears why a save was refused: the dialog is announced as an
// alert named by its title, its message its description, its pictures by name.
TEST_F(MessageTest, AScreenReaderIsToldTheMessageAsAnAlertAndThePicturesByName) {
  // Each case pairs the call that shows the dialog with the accessible name and picture names it
  // should have.
  struct Case {
    const char* kind;
    std::function<void()> show;
    const char* title;
    std::vector<std::string> pictures;
  };
  const char* text = "قيمة الرقم الهيدروجيني من 1 إلى 14";
  const Case cases[] = {
      {"error", [&] { farmdb::ShowError(text); }, "خــــطـــــأ", {"خطأ"}},
      {"notice", [&] { farmdb::ShowNotice(text); }, "معلومة", {"معلومة"}},
      {"question", [&] { farmdb::AskQuestion(text); }, "استفسار", {"معلومة"}},
      {"both pictures",
       [&] { farmdb::ShowMessage("عنوان", text, 0, 0); },
       "عنوان",
       {"خطأ", "معلومة"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    dialogs_.Clear();
    dialogs_.Queue(Answer::Close);
    c.show();
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    const guitest::ShownDialog& shown = dialogs_.Shown()[0];
    // The dialog is announced with the AlertMessage role, its title as the name and its message as
    // the description; the question reuses the information picture.
    EXPECT_EQ(shown.role, QAccessible::AlertMessage);
    EXPECT_EQ(shown.name, c.title);
    EXPECT_EQ(shown.description, text);
    auto pictures = shown.pictureNames;
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, c.pictures);
  }
}

TEST_F(MessageTest, TabGoesFromOkToYesThePicturesAndNoAndRoundAgain) {
  farmdb::MsgTitle = "عنوان";
  farmdb::MsgText = "نص";
  farmdb::MsgIcon = 0;  // both pictures and all three buttons
  farmdb::MsgButtons = 0;
  farmdb::frmMsg dialog;
  ASSERT_TRUE(guitest::ShowActive(dialog));
  std::vector<std::string> visited;
  // Six Tab presses visit the five focusable widgets in turn and then come back to cmdMsgOk.
  for (int step = 0; step < 6; ++step) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    visited.push_back(focused->objectName().toStdString());
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"cmdMsgOk", "cmdMsgYes", "PicI", "PicE", "cmdMsgNo",
                                               "cmdMsgOk"}));
  dialog.Unload();
}

TEST_F(MessageTest, ARequestWhileADialogIsUpShowsNothingAndReadsNoAnswer) {
  std::int16_t innerResult = -5;
  std::string textOnScreen;
  // While the first dialog is up, another error and a question are requested.
  QTimer::singleShot(0, [&] {
    farmdb::ShowError("خطأ ثان");
    innerResult = farmdb::AskQuestion("سؤال ثان");
  });
  dialogs_.Queue(Answer::Yes);
  const std::int16_t outer = farmdb::AskQuestion("السؤال الأول");
  // The inner error and question show nothing; the inner question returns 0 without reading an
  // answer.
  ASSERT_EQ(dialogs_.Shown().size(), 1u) << "only the first dialog is shown";
  EXPECT_EQ(dialogs_.Shown()[0].text, "السؤال الأول");
  EXPECT_EQ(innerResult, 0) << "a question asked while a dialog is up reads 0";
  EXPECT_EQ(outer, 1);
  // The second request overwrote the request; the unload then cleared picture and buttons.
  EXPECT_EQ(farmdb::MsgText, "سؤال ثان");
  EXPECT_EQ(farmdb::MsgIcon, 0);
  EXPECT_EQ(farmdb::MsgButtons, 0);
  EXPECT_EQ(farmdb::MsgShowing, 0);
}

TEST_F(MessageTest, TheWholeTextIsShownHoweverLongAndAShortOneKeepsTheDesignedSize) {
  const std::string reason =
      "لا يمكن الكتابة فى الملف لان برنامجا اخر يقرأ منه منذ وقت طويل ولم ينته بعد من قراءته، "
      "ولذلك لم يخزن شئ من البيانات التى ادخلتها فى هذه الشاشة ويمكنك ان تعيد المحاولة بعد "
      "قليل عندما ينتهى البرنامج الاخر من عمله على قاعدة البيانات";
  // The designed client size of 7515 × 1740 twips, converted to pixels.
  const QSize designed(forms::Twips(7515), forms::Twips(1740));
  // Three texts are tried: a short one, a long one, and a longer one that holds the reason twice.
  for (const std::string& text :
       {std::string("نص قصير"), "تعذر تنفيذ العملية على قاعدة البيانات: " + reason,
        "تعذر تنفيذ العملية على قاعدة البيانات: " + reason + " " + reason}) {
    SCOPED_TRACE(text.size());
    farmdb::MsgTitle = "خــــطـــــأ";
    farmdb::MsgText = text;
    farmdb::MsgIcon = 1;
    farmdb::MsgButtons = 1;
    farmdb::frmMsg dialog;
    dialog.ShowModeless();
    const QLabel* label = dialog.txtMsg;
    // Every line of the text lies inside the box that shows it.
    const QRect inside = label->contentsRect();
    // A 100000-pixel-tall rectangle at the label's width measures the whole word-wrapped text
    // without clipping it; the result must fit inside the label's contents.
    const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, inside.width(), 100000),
                                                          Qt::TextWordWrap | Qt::AlignCenter,
                                                          QString::fromStdString(text));
    EXPECT_LE(lines.height(), inside.height());
    EXPECT_LE(lines.width(), inside.width());
    // The buttons stand below it, inside the window.
    for (const QWidget* button :
         {static_cast<QWidget*>(dialog.cmdMsgOk), static_cast<QWidget*>(dialog.cmdMsgYes),
          static_cast<QWidget*>(dialog.cmdMsgNo)}) {
      // Every button must sit below the label's bottom edge and end within the dialog's height,
      // whatever the length of the text.
      EXPECT_GT(button->y(), label->geometry().bottom());
      EXPECT_LE(button->geometry().bottom(), dialog.height());
    }
    // Only the short text must keep the designed size; the longer texts may enlarge the dialog.
    if (text == "نص قصير") {
      EXPECT_EQ(dialog.size(), designed);
    }
    dialog.Unload();
  }
}

}  // namespace
