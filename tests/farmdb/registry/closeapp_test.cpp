// Ending the program from the start form's menu: the database is closed and the program's
// event loop ends at once, without the leaving question or the hand-off.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "farmdb/shell/Module1.h"
#include "tests/support_gui/start_form.h"

namespace {

using guitest::StartFormTest;

TEST_F(StartFormTest, TheProgramMenusEndClosesTheDatabaseAndEndsTheProgram) {
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب");
  const std::shared_ptr<db::Database> database = farmdb::AppDb;
  ASSERT_TRUE(database->IsOpen());

  // The user works the menu from inside the program's event loop: F10, to the next menu on
  // the left, down to its entry, Enter.
  QTimer::singleShot(0, [this] {
    Activate();
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return}) {
      QWidget* target = QApplication::activePopupWidget();
      if (target) {
        QTest::keyClick(target, key);
      } else {
        QTest::keyClick(form_->windowHandle(), key);
      }
      QApplication::processEvents();
    }
  });
  // Should the menu not end the program, this ends the loop with another status.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
  const int status = QApplication::exec();

  EXPECT_EQ(status, 0);
  EXPECT_FALSE(database->IsOpen());
  EXPECT_TRUE(dialogs_.Shown().empty());
}

}  // namespace
