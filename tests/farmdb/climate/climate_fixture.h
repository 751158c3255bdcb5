#pragma once
// A climate form's world: a fresh database with the reference months of governorate 10,
// directorate 100 (none for directorate 101), the program's database open as AppDb, the farm
// the start form's lists show (10/100/1 unless a test chooses another), and the steps of a
// user on a shown form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/dialogs.h"

namespace climatetest {

// Reference month m of directorate 100: avg_tc m+10, avg_rh 50+m, ash 8, msh 12, ra 20+m,
// dws 10, max_rh 80, mws 5, nws 4; month 12 has no ra (its dws to nws hold values).
inline void AddReferenceMonths(db::Database& database) {
  for (int m = 1; m <= 12; ++m) {
    const std::string month = std::to_string(m);
    const std::string ra = m == 12 ? "NULL" : std::to_string(20 + m);
    database.Execute("insert into climate_ref_table values (10, 100, " + month + ", " +
                     std::to_string(m + 10) + ", " + std::to_string(50 + m) + ", 8, 12, " + ra +
                     ", 10, 80, 5, 4)");
  }
}

class ClimateDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTestDatabase(dir_.File("db2_97.mdb"));
    farmdb::AppDb = db::Database::Open(dir_.File("db2_97.mdb"));
    AddReferenceMonths(*farmdb::AppDb);
    farmdb::MsgShowing = 0;
    ChooseFarm(10, 100, 1);
  }
  void TearDown() override {
    farmdb::WithdrawFarmProvider();
    farmdb::AppDb.reset();
  }

  // The farm the start form's lists show from now on.
  static void ChooseFarm(double g, double d, double f) {
    farmdb::RegisterFarmProvider({[g, d, f] {
                                    return farmdb::FarmKey{g, d, f};
                                  },
                                  [] { return std::string("مزرعة"); }});
  }

  static void Exec(const std::string& sql) { farmdb::AppDb->Execute(sql); }

  // Every row of a query, each as "column=value" texts of the named columns.
  static std::vector<std::vector<std::string>> Rows(const std::string& sql,
                                                    const std::vector<std::string>& columns) {
    std::vector<std::vector<std::string>> rows;
    for (auto rs = farmdb::AppDb->OpenRecordset(sql); !rs->Eof(); rs->MoveNext()) {
      std::vector<std::string> row;
      for (const auto& c : columns) row.push_back(rs->Field(c).AsText());
      rows.push_back(row);
    }
    return rows;
  }

  static long long Count(const std::string& sql) {
    auto rs = farmdb::AppDb->OpenRecordset(sql);
    return static_cast<long long>(rs->Field(rs->FieldNames().at(0)).AsNumber());
  }

  static void Settle() {
    QApplication::processEvents();
    QTest::qWait(10);
  }

  // The user clicks into a box and types the text after what it holds.
  static void TypeKeys(QWidget* box, const std::string& text) {
    for (const QChar ch : QString::fromStdString(text)) {
      QTest::keyClick(box, ch.toLatin1());
      Settle();
    }
  }

  TempDir dir_;
  guitest::DialogAnswerer dialogs_;
};

}  // namespace climatetest
