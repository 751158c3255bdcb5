#pragma once
// A start form on its own small farm database, shown off screen, with the steps a user takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "farmdb/registry/frmPlant.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/dialogs.h"

namespace guitest {

// The fixture's lookups: sectors 1 and 2; governorates 10 and 11 (sector 1) and 20 (sector 2);
// directorates 100 and 101 (governorate 10), 110 (11) and 200 (20). Farms of directorate 100:
// 1 "مزرعة الصوب" (greenhouse, drip) and 2 "مزرعة الحقل" (open field, flooding) of governorate
// 10, and 7 "مزرعة غريبة" of governorate 11 that shares the directorate id.
extern const char* const kFixtureSql;

class StartFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs SQL on the form's database.
  void Exec(const std::string& sql);
  // A whole-number column of the first row of a query, or -1 when there is no row.
  long long Count(const std::string& sql);

  // The user picks a named entry of a list: a click on its drop-down button, then on the entry
  // in the opened list.
  void Pick(QComboBox* list, const std::string& entry);
  // The same pick made with the keyboard alone: no click on the list.
  void PickByKeys(QComboBox* list, const std::string& entry);
  // Sector, governorate, directorate and farm picked in turn.
  void ChooseFarm(const std::string& sector, const std::string& governorate,
                  const std::string& directorate, const std::string& farm);
  // The farm "مزرعة الصوب" (kGreenhouseKey) chosen so.
  void ChooseGreenhouse();
  // The user clicks into a box, types the text (replacing what it held) and stays there.
  void TypeInto(QWidget* box, const std::string& text);
  // The user tabs into a box (no click on it), replaces its text by typing and stays there.
  void TabAndType(QWidget* box, const std::string& text);
  // The focus moves to another control of the form (the save button), as by a click on it.
  void LeaveTo(QWidget* next = nullptr);
  // Makes the start form the active window again, as after a dialog closes.
  void Activate();
  // Lets pending events run.
  void Settle();

  TempDir dir_;
  std::unique_ptr<farmdb::frmPlant> form_;
  DialogAnswerer dialogs_;
};

}  // namespace guitest
