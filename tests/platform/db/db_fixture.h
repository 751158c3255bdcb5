#pragma once
// A fresh farm database per test, opened through the layer, with a small set of rows
// for one farm: governorate 3, directorate 7, farm 2 (and neighbours that must not be hit).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/test_db.h"

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = MakeTestDatabase();
    db_ = db::Database::Open(path_);
  }

  // Rows for farm (3, 7, 2), a second farm (3, 7, 1) in the same directorate and a farm
  // with the same fid elsewhere (4, 8, 2).
  void AddFarmRows();

  // The single value of a one-row, one-column query.
  db::Value Scalar(const std::string& sql);
  long Count(const std::string& table) {
    return static_cast<long>(Scalar("select count(*) from " + table).AsNumber());
  }

  std::string path_;
  std::shared_ptr<db::Database> db_;
};

// The six operation tables with their id and date columns.
struct OpTable {
  const char* table;
  const char* id;
  const char* date;
};
inline constexpr OpTable kOpTables[] = {
    {"irrigation_op_table", "ioid", "date1"},
    {"fertilization_op_table", "foid", "date"},
    {"caring_op_table", "coid", "date"},
    {"protection_op_table", "poid", "date"},
    {"diagnosis_treatment_op_table", "toid", "date"},
    {"harvest_op_table", "hoid", "date"},
};
