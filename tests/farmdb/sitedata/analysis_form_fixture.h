#pragma once
// An analysis form on its own database, for the farm 10/100/1, with the steps a user takes:
// picking an answer from the list, typing into a box, clicking a button.
#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/sitedata/analysis_form.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/dialogs.h"
#include "tests/support_gui/farm_forms.h"
#include "tests/support_gui/lists.h"

namespace analysistest {

// The farm the form works on, and another farm of the same directorate.
inline constexpr const char* kFarm = guitest::kGreenhouseKey;

class AnalysisFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTestDatabase(dir_.File("db2_97.mdb"));
    farmdb::AppDb = db::Database::Open(dir_.File("db2_97.mdb"));
    farmdb::MsgShowing = 0;
    farmdb::RegisterFarmProvider({[] {
                                    return farmdb::FarmKey{10, 100, 1};
                                  },
                                  [] { return std::string("مزرعة"); }});
  }
  void TearDown() override {
    if (form_) {
      form_->hide();
      form_.reset();
    }
    farmdb::WithdrawFarmProvider();
    farmdb::AppDb.reset();
  }

  // Shows the form as the start form does (its load runs first).
  template <typename Form>
  Form* Open() {
    auto form = std::make_unique<Form>();
    Form* raw = form.get();
    form_ = std::move(form);
    form_->ShowModeless();
    Activate();
    Settle();
    return raw;
  }

  void Exec(const std::string& sql) { farmdb::AppDb->Execute(sql); }

  // The columns of the first row of the query, as text ("" for Null); empty without a row.
  std::map<std::string, std::string> Row(const std::string& sql) {
    std::map<std::string, std::string> row;
    auto rs = farmdb::AppDb->OpenRecordset(sql);
    if (rs->Eof()) return row;
    for (const auto& name : rs->FieldNames()) row[name] = rs->Field(name).AsText();
    return row;
  }
  // Whether a column of the first row of the query is Null.
  bool IsNull(const std::string& sql, const std::string& column) {
    auto rs = farmdb::AppDb->OpenRecordset(sql);
    return !rs->Eof() && rs->Field(column).IsNull();
  }
  long long Count(const std::string& sql) { return guitest::Count(sql); }

  // The user opens the list and clicks the entry.
  void Pick(QComboBox* list, const std::string& entry) {
    Activate();
    ASSERT_TRUE(guitest::PickWithMouse(list, entry)) << "no entry " << entry;
    Settle();
  }

  // The user clicks into a box, selects its text and types over it, key by key.
  void TypeInto(QWidget* box, const std::string& text) {
    QLineEdit* edit = guitest::EditOf(box);
    ASSERT_NE(edit, nullptr);
    Activate();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    guitest::TypeKeys(edit, text);
    Settle();
  }

  void Click(QWidget* button) {
    Activate();
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  void Activate() { guitest::ActivateUnlessModal(form_.get()); }
  void Settle() { guitest::Settle(); }

  TempDir dir_;
  std::unique_ptr<farmdb::AnalysisForm> form_;
  guitest::DialogAnswerer dialogs_;
};

}  // namespace analysistest
