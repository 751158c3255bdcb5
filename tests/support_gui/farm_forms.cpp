/*
 * Helpers that let GUI tests work the farm forms as a user does and read the application's
 * database back. The showing, activation and event-pumping helpers keep off-screen windows in the
 * states that real input would produce. Typing sends one key at a time into a line edit or an
 * editable list. The query helpers read through farmdb::AppDb, which must be open, and return
 * counts or rows as maps from column name to text.
 */
#include "tests/support_gui/farm_forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "farmdb/shell/Module1.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace guitest {

bool ShowActive(forms::Form& form) {
  form.ShowModeless();
  QApplication::setActiveWindow(&form);
  // The result is false when the window does not become active within qWaitForWindowActive's
  // timeout.
  return QTest::qWaitForWindowActive(&form);
}

void ActivateUnlessModal(QWidget* window) {
  // Nothing happens while a modal widget is up, so an open dialog keeps the activation.
  if (QApplication::activeWindow() != window && !QApplication::activeModalWidget()) {
    QApplication::setActiveWindow(window);
  }
}

void Settle() {
  QApplication::processEvents();
  // qWait keeps processing events for 10 ms, which also runs events that were posted by those
  // processEvents just ran.
  QTest::qWait(10);
}

void WaitForUser() {
  QEventLoop loop;
  // The single shot ends the loop after 20 ms, so the loop blocks and waits for events instead of
  // returning once the queue is empty.
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
}

QLineEdit* EditOf(QWidget* box) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
  return nullptr;
}

void TypeKeys(QLineEdit* edit, const std::string& text) {
  for (const QChar ch : QString::fromStdString(text)) {
    // A key code of 0 with text makes the widget insert exactly that text, in any script. Each
    // QChar is one UTF-16 unit, so a character outside the Basic Multilingual Plane is sent as two
    // events.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &release);
  }
}

void ClickAndType(QWidget* box, const std::string& text) {
  QLineEdit* edit = EditOf(box);
  // A failed ASSERT returns from this helper only; the test goes on running but is marked as
  // failed.
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->setFocus(Qt::MouseFocusReason);
  edit->selectAll();
  // Selecting all and pressing Delete empties the box through key handling, so validators and
  // change signals see the change as typing.
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeKeys(edit, text);
  Settle();
}

long long Count(const std::string& sql) {
  auto rs = farmdb::AppDb->OpenRecordset(sql);
  if (rs->Eof()) return -1;
  const auto names = rs->FieldNames();
  // at(0) throws when the query has no columns, and the cast truncates any fraction toward zero.
  return static_cast<long long>(rs->Field(names.at(0)).AsNumber());
}

namespace {

// The current row of the recordset, each column as its text.
StoredRow CurrentRow(const db::Recordset& rs) {
  StoredRow row;
  for (const std::string& name : rs.FieldNames()) {
    const db::Value value = rs.Field(name);
    // kNull keeps a NULL value apart from an empty text.
    row[name] = value.IsNull() ? kNull : value.AsText();
  }
  return row;
}

}  // namespace

std::vector<StoredRow> StoredRows(const std::string& sql) {
  std::vector<StoredRow> rows;
  for (auto rs = farmdb::AppDb->OpenRecordset(sql); !rs->Eof(); rs->MoveNext()) {
    rows.push_back(CurrentRow(*rs));
  }
  return rows;
}

StoredRow FirstStoredRow(const std::string& sql) {
  const auto rs = farmdb::AppDb->OpenRecordset(sql);
  return rs->Eof() ? StoredRow{} : CurrentRow(*rs);
}

}  // namespace guitest
