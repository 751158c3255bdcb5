#pragma once
// The site assessment form shown for a farm chosen on the start form, with the steps a user
// takes on it: typing into a box and clicking a button.
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "farmdb/shell/Module1.h"
#include "farmdb/sitedata/frmAss.h"
#include "tests/support_gui/farm_forms.h"
#include "tests/support_gui/start_form.h"

namespace guitest {

class AssessmentTest : public StartFormTest {
 protected:
  void SetUp() override {
    StartFormTest::SetUp();
    ChooseGreenhouse();
  }
  void TearDown() override {
    if (ass_) {
      ass_->hide();
      ass_.reset();
    }
    StartFormTest::TearDown();
  }

  // Shows the form for the chosen farm without waiting.
  void Open() {
    dialogs_.Clear();
    ass_ = std::make_unique<farmdb::frmAss>(form_.get());
    ASSERT_TRUE(ShowActive(*ass_));
  }

  void ActivateForm() { ActivateUnlessModal(ass_.get()); }

  // The user clicks into the box, empties it and types the text.
  void Type(QLineEdit* edit, const std::string& text) {
    ActivateForm();
    ClickAndType(edit, text);
  }

  // Types the eight values in the order of the form's rows.
  void TypeAll(const std::string& boron, const std::string& rsc, const std::string& chloride,
               const std::string& sar, const std::string& depth, const std::string& carbonate,
               const std::string& maxTemperature, const std::string& minHumidity) {
    Type(ass_->Boron, boron);
    Type(ass_->RSC, rsc);
    Type(ass_->Chloride_sulphate, chloride);
    Type(ass_->SAR, sar);
    Type(ass_->Profile_depth, depth);
    Type(ass_->Ca_carbonate, carbonate);
    Type(ass_->Max_d_tc_ss, maxTemperature);
    Type(ass_->Min_d_rh_ss, minHumidity);
  }

  void Click(QWidget* button) {
    ActivateForm();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  long long Rows(const std::string& where = kGreenhouseKey) {
    return Count("select count(*) from soil_assessment_table where " + where);
  }

  // The farm's stored row, each column as the database gives it back ("NULL" for no value),
  // in the order gid, did, fid and the eight values.
  std::string StoredRow() {
    auto rs = farmdb::AppDb->OpenRecordset(
        "select gid, did, fid, boron, rsc, chloride_sulphate, sar, profile_depth, ca_carbonate,"
        " max_d_tc_ss, min_d_rh_ss from soil_assessment_table where " +
        std::string(kGreenhouseKey));
    if (rs->Eof()) return "no row";
    std::string row;
    for (const std::string& name : rs->FieldNames()) {
      const db::Value v = rs->Field(name);
      const std::string text = v.kind() == db::Value::Kind::Text ? "'" + v.AsText() + "'"
                               : v.IsNull()                      ? "NULL"
                                                                 : v.AsText();
      row += (row.empty() ? "" : " ") + text;
    }
    return row;
  }

  std::unique_ptr<farmdb::frmAss> ass_;
};

}  // namespace guitest
