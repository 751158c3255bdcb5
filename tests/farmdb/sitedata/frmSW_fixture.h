#pragma once
// The soil and water form shown for a farm chosen on the start form, with the steps a user
// takes on it: typing into a box, leaving it, clicking a button.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "farmdb/shell/Module1.h"
#include "farmdb/sitedata/frmSW.h"
#include "tests/support_gui/start_form.h"

namespace guitest {

// The farm "مزرعة الصوب": gid 10, did 100, fid 1.
inline constexpr const char* kFarmKey = "gid = 10 and did = 100 and fid = 1";

class SoilWaterTest : public StartFormTest {
 protected:
  using Box = forms::TextBox* farmdb::frmSW::*;

  void SetUp() override {
    StartFormTest::SetUp();
    ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب");
  }
  void TearDown() override {
    if (sw_) {
      sw_->hide();
      sw_.reset();
    }
    StartFormTest::TearDown();
  }

  // Shows the form for the chosen farm, as the start form's button does, without waiting.
  void Open() {
    dialogs_.Clear();
    sw_ = std::make_unique<farmdb::frmSW>(form_.get());
    sw_->ShowModeless();
    QApplication::setActiveWindow(sw_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(sw_.get()));
  }

  // Makes the form the active window again, as after a dialog closes.
  void ActivateForm() {
    if (QApplication::activeWindow() != sw_.get() && !QApplication::activeModalWidget()) {
      QApplication::setActiveWindow(sw_.get());
    }
  }

  // The user clicks into the box, empties it, types the text and stays there.
  void Type(QWidget* box, const std::string& text) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(box);
    if (!edit) {
      if (auto* combo = qobject_cast<QComboBox*>(box)) edit = combo->lineEdit();
    }
    ASSERT_NE(edit, nullptr);
    ActivateForm();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar ch : QString::fromStdString(text)) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(edit, &press);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(edit, &release);
    }
    Settle();
  }

  // The focus moves on to another control of the form, as by a click on it.
  void Leave(QWidget* next = nullptr) {
    if (!next) next = sw_->texture;
    ActivateForm();
    next->setFocus(Qt::MouseFocusReason);
    Settle();
  }

  // A click on one of the form's buttons.
  void Click(QWidget* button) {
    ActivateForm();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  // Sets box texts as a stored row would fill them.
  void Preset(const std::vector<std::pair<Box, std::string>>& boxes) {
    for (const auto& [box, text] : boxes) (sw_.get()->*box)->SetText(text);
  }

  // A valid soil and water profile in every box, saturation and bulk density empty.
  void FillValid() {
    sw_->texture->SetText("طميية رملية");
    Preset({{&farmdb::frmSW::ph, "7.5"},
            {&farmdb::frmSW::ec, "1.2"},
            {&farmdb::frmSW::water_table_level, "1.5"},
            {&farmdb::frmSW::fc, "25"},
            {&farmdb::frmSW::pwp, "12"},
            {&farmdb::frmSW::sp, ""},
            {&farmdb::frmSW::sbd, ""},
            {&farmdb::frmSW::eciw, "0.8"}});
  }

  // Rows of the farm in a table.
  long long Rows(const std::string& table) {
    return Count("select count(*) from " + std::string(table) + " where " + kFarmKey);
  }
  // A column of the farm's row, as the database holds it (Null reads back as "NULL").
  std::string Stored(const std::string& table, const std::string& column) {
    auto rs = farmdb::AppDb->OpenRecordset("select " + column + " as v from " + table + " where " +
                                           kFarmKey);
    if (rs->Eof()) return "no row";
    const db::Value v = rs->Field("v");
    return v.IsNull() ? "NULL" : v.AsText();
  }

  std::unique_ptr<farmdb::frmSW> sw_;
};

}  // namespace guitest
