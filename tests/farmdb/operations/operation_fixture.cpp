/*
 * Gives each operation-form test a fresh database in a temporary directory and a registered farm
 * provider that returns key_, then opens one of six forms by name. The helpers act as a user
 * would: clicks and typed keys go through QTest or key events, each followed by Activate and
 * Settle, so the form's handlers and any dialogs run before the test checks anything. The query
 * helpers read through the shared farmdb::AppDb. SetUp must come before Open, and Form, Box and
 * Shown need a form that has been opened. TearDown frees the form before it withdraws the provider
 * and drops the database.
 */
#include "tests/farmdb/operations/operation_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "farmdb/operations/frmCare.h"
#include "farmdb/operations/frmDIaTre.h"
#include "farmdb/operations/frmFer.h"
#include "farmdb/operations/frmHarv.h"
#include "farmdb/operations/frmIrr.h"
#include "farmdb/operations/frmProtec.h"
#include "farmdb/shell/Module1.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support_gui/lists.h"

namespace optest {

std::unique_ptr<farmdb::OperationForm> MakeForm(const std::string& name) {
  if (name == "frmIrr") return std::make_unique<farmdb::frmIrr>();
  if (name == "frmFer") return std::make_unique<farmdb::frmFer>();
  if (name == "frmCare") return std::make_unique<farmdb::frmCare>();
  if (name == "frmProtec") return std::make_unique<farmdb::frmProtec>();
  if (name == "frmDIaTre") return std::make_unique<farmdb::frmDIaTre>();
  if (name == "frmHarv") return std::make_unique<farmdb::frmHarv>();
  // An unknown name gives null, which Open reports together with the name.
  return nullptr;
}

void OperationFormTest::SetUp() {
  BuildTestDatabase(dir_.File("db2_97.mdb"));
  farmdb::AppDb = db::Database::Open(dir_.File("db2_97.mdb"));
  farmdb::MsgShowing = 0;
  // The lambda reads key_ on every call, so a test that changes key_ before Open gets another
  // farm.
  farmdb::RegisterFarmProvider({[this] { return key_; }, [] { return std::string("مزرعة"); }});
}

void OperationFormTest::TearDown() {
  // The form goes before the provider and the database it reads.
  if (form_) {
    form_->hide();
    form_.reset();
  }
  farmdb::WithdrawFarmProvider();
  farmdb::AppDb.reset();
}

void OperationFormTest::Open(const std::string& formName) {
  form_ = MakeForm(formName);
  ASSERT_NE(form_, nullptr) << formName;
  form_->ShowModeless();
  QApplication::setActiveWindow(form_.get());
  // Waiting for the window to become active makes the later clicks and focus changes land on the
  // form.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void OperationFormTest::Exec(const std::string& sql) { farmdb::AppDb->Execute(sql); }

// Reads the first column by its name and gives -1 when there is no row, so Count gives -1 for a
// failed query that returns none.
double OperationFormTest::Number(const std::string& sql) {
  auto rs = farmdb::AppDb->OpenRecordset(sql);
  if (rs->Eof()) return -1;
  return rs->Field(rs->FieldNames().at(0)).AsNumber();
}

long long OperationFormTest::Count(const std::string& table) {
  return static_cast<long long>(Number("select count(*) from " + table));
}

std::map<std::string, std::string> OperationFormTest::Row(const std::string& sql) {
  return guitest::FirstStoredRow(sql);
}

QWidget* OperationFormTest::Box(const std::string& control) {
  QWidget* box = form_->Boxes().Widget(control);
  // EXPECT rather than ASSERT, so this helper can return null to callers that check it themselves.
  EXPECT_NE(box, nullptr) << "no box " << control;
  return box;
}

std::string OperationFormTest::Shown(const std::string& control) {
  return form_->Boxes().Text(control);
}

void OperationFormTest::Click(QAbstractButton* button) {
  Activate();
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
}

void OperationFormTest::TypeInto(const std::string& control, const std::string& text) {
  QWidget* box = Box(control);
  ASSERT_NE(box, nullptr);
  QWidget* target = box;
  // A click on a combo box goes to its line edit, and a click on a plain text box to its viewport,
  // where the text is edited.
  if (auto* combo = qobject_cast<QComboBox*>(box)) target = combo->lineEdit();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) target = memo->viewport();
  Activate();
  QTest::mouseClick(target, Qt::LeftButton);
  ASSERT_TRUE(box->hasFocus() || target->hasFocus()) << control;
  // Ctrl+A followed by Delete empties the box, so the typed text replaces what was there.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  // Key presses that carry their text, as a keyboard of any language sends them.
  QWidget* receiver = QApplication::focusWidget();
  // Text is sent one QChar at a time with key code 0, so a character outside the basic plane would
  // go out as two separate halves.
  for (const QChar ch : QString::fromStdString(text)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(receiver, &release);
  }
  Settle();
}

void OperationFormTest::Pick(const std::string& control, int index) {
  auto* combo = qobject_cast<QComboBox*>(Box(control));
  ASSERT_NE(combo, nullptr) << control;
  // The index must name an existing entry; the pick is made by mouse and must take effect.
  ASSERT_LT(index, combo->count());
  Activate();
  ASSERT_TRUE(guitest::PickWithMouse(combo, combo->itemText(index).toStdString()))
      << control << " did not take the pick of entry " << index;
  Settle();
}

void OperationFormTest::Fill(const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    // An entry is picked when pick is 0 or more; otherwise the text is typed. The last box is left
    // only once, at the end.
    if (field.pick >= 0) {
      Pick(field.control, field.pick);
    } else {
      TypeInto(field.control, field.typed);
    }
  }
  LeaveTo();
}

void OperationFormTest::ExpectLabels(const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    const forms::Label* label = form_->Boxes().LabelOf(field.control);
    ASSERT_NE(label, nullptr) << field.control;
    EXPECT_EQ(label->Caption(), field.label) << field.control;
    EXPECT_EQ(label->buddy(), Box(field.control)) << field.control;
  }
}

void OperationFormTest::ExpectStored(const std::vector<Field>& fields, const std::string& sql) {
  const auto row = Row(sql);
  // An empty row means the query found nothing, which ends the check before the columns are read.
  ASSERT_FALSE(row.empty()) << sql;
  for (const Field& field : fields) {
    EXPECT_EQ(row.at(field.column), field.stored) << field.control;
  }
}

void OperationFormTest::LeaveTo(QWidget* next) {
  if (next == nullptr) next = form_->Quit;
  Activate();
  // MouseFocusReason moves the focus as a click would, without a real click on the next control.
  next->setFocus(Qt::MouseFocusReason);
  Settle();
}

void OperationFormTest::Activate() {
  // Off screen nothing gives the window back its activation when a dialog closes.
  if (QApplication::activeWindow() != form_.get() && !QApplication::activeModalWidget()) {
    QApplication::setActiveWindow(form_.get());
  }
}

void OperationFormTest::Settle() {
  QApplication::processEvents();
  // The short wait lets timers and queued events run after the pending events are processed.
  QTest::qWait(10);
}

}  // namespace optest
