// The message dialog: what each request shows, the answer it leaves, and a request made while
// a dialog is up.
#include <gtest/gtest.h>

#include <QTimer>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/messages.h"
#include "tests/support_gui/dialogs.h"

namespace {

using guitest::Answer;
using guitest::DialogAnswerer;

class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    farmdb::MsgShowing = 0;
    farmdb::MsgResult = 0;
  }
  DialogAnswerer dialogs_;
};

struct Combination {
  std::int16_t icon;
  std::int16_t buttons;
  std::string picture;
  std::vector<std::string> captions;
};

TEST_F(MessageTest, EachIconAndButtonRequestShowsItsPictureAndButtons) {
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
  for (const Case c : {Case{Answer::Yes, 1}, Case{Answer::No, 2}, Case{Answer::Close, 0}}) {
    farmdb::MsgResult = 9;
    dialogs_.Queue(c.answer);
    EXPECT_EQ(farmdb::AskQuestion("سؤال؟"), c.result);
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
    EXPECT_EQ(farmdb::MsgResult, 0);
  }
}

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

}  // namespace
