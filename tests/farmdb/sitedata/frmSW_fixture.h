#pragma once
// The soil and water form shown for a farm chosen on the start form, with the steps a user
// takes on it: typing into a box, leaving it, clicking a button.
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "farmdb/shell/Module1.h"
#include "farmdb/sitedata/frmSW.h"
#include "tests/support_gui/farm_forms.h"
#include "tests/support_gui/start_form.h"

namespace guitest {

class SoilWaterTest : public StartFormTest {
 protected:
  using Box = forms::TextBox* farmdb::frmSW::*;

  void SetUp() override {
    StartFormTest::SetUp();
    ChooseGreenhouse();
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
    ASSERT_TRUE(ShowActive(*sw_));
  }

  // Makes the form the active window again, as after a dialog closes.
  void ActivateForm() { ActivateUnlessModal(sw_.get()); }

  // The user clicks into the box, empties it, types the text and stays there.
  void Type(QWidget* box, const std::string& text) {
    ActivateForm();
    ClickAndType(box, text);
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
    return Count("select count(*) from " + std::string(table) + " where " + kGreenhouseKey);
  }
  // A column of the farm's row, as the database holds it (Null reads back as "NULL").
  std::string Stored(const std::string& table, const std::string& column) {
    auto rs = farmdb::AppDb->OpenRecordset("select " + column + " as v from " + table + " where " +
                                           kGreenhouseKey);
    if (rs->Eof()) return "no row";
    const db::Value v = rs->Field("v");
    return v.IsNull() ? "NULL" : v.AsText();
  }

  std::unique_ptr<farmdb::frmSW> sw_;
};

}  // namespace guitest
