// Several changes land together or not at all.
#include <gtest/gtest.h>

#include "platform/db/transaction.h"
#include "tests/platform/db/db_fixture.h"

namespace {

class TransactionTest : public DbTest {
 protected:
  // The fid is joined into the text rather than bound; gid and did are always 1.
  void AddSoilRow(int fid) {
    db_->Execute("insert into soil_table (gid, did, fid) values (1, 1, " + std::to_string(fid) +
                 ")");
  }
};

TEST_F(TransactionTest, CommittedChangesStay) {
  {
    db::Transaction tx(*db_);
    AddSoilRow(1);
    AddSoilRow(2);
    tx.Commit();
  }
  EXPECT_EQ(Count("soil_table"), 2);
}

TEST_F(TransactionTest, ALeftTransactionUndoesEveryChange) {
  AddSoilRow(9);
  // The insert into a missing table throws DbError before Commit, so `tx` leaves scope
  // uncommitted.
  try {
    db::Transaction tx(*db_);
    AddSoilRow(1);
    db_->Execute("delete from soil_table where fid = 9");
    db_->Execute("insert into no_such_table values (1)");
    tx.Commit();
  } catch (const db::DbError&) {
  }
  // One row with fid 9 left means both the added row 1 and the deletion of row 9 were undone.
  EXPECT_EQ(Count("soil_table"), 1);
  EXPECT_EQ(Scalar("select fid from soil_table").AsNumber(), 9);
}

TEST_F(TransactionTest, AnInnerRollbackKeepsTheOuterChanges) {
  db::Transaction outer(*db_);
  AddSoilRow(1);
  {
    db::Transaction inner(*db_);
    AddSoilRow(2);
  }
  outer.Commit();
  EXPECT_EQ(Count("soil_table"), 1);
}

TEST_F(TransactionTest, RecordsetUpdatesJoinTheTransaction) {
  {
    db::Transaction tx(*db_);
    auto rs = db_->OpenRecordset("soil_table");
    rs->AddNew();
    rs->SetField("gid", 1.0);
    rs->SetField("did", 1.0);
    rs->SetField("fid", 5.0);
    rs->Update();
    rs->Close();
  }
  // The row added through AddNew and Update is undone with the uncommitted transaction, leaving 0.
  EXPECT_EQ(Count("soil_table"), 0);
}

}  // namespace
