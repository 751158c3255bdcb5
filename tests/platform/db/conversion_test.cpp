// What a column stores for each kind of value assigned to it, and 16-bit ids.
#include <optional>
#include <string>

#include "platform/runtime/numbers.h"
#include "tests/platform/db/db_fixture.h"

namespace {

using db::DbError;
using db::Value;

// Every conversion test starts from the farm rows, so row fid 1 (area 2, fname 'الاولى') is there
// to be edited.
class ConversionTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    AddFarmRows();
  }
};

// Number columns turn whole-valued doubles into integers (540.0 becomes 540) and read numeric text
// after trimming spaces and thousands separators (" 1,200.5 " becomes 1200.5); empty text becomes
// null. Text columns keep text as typed and write numbers without trailing zeros (60.0 becomes
// "60"). A date stores its serial day in a number column and "2003/05/20" in a text column.
TEST_F(ConversionTest, AssignedValuesAreStoredAsTheColumnDemands) {
  struct Case {
    const char* column;
    Value assigned;
    const char* storedType;  // typeof() of the stored value
    Value readBack;
  };
  const rt::Date date{2003, 5, 20};
  const Case cases[] = {
      // Number columns.
      {"area", Value(540.0), "integer", Value(std::int64_t{540})},
      {"area", Value(33.6), "real", Value(33.6)},
      {"area", Value(std::int16_t{3}), "integer", Value(std::int64_t{3})},
      {"area", Value(""), "null", Value()},
      {"area", Value("45"), "integer", Value(std::int64_t{45})},
      {"area", Value(" 1,200.5 "), "real", Value(1200.5)},
      {"area", Value("-0.25"), "real", Value(-0.25)},
      {"plastic_age", Value(), "null", Value()},
      {"plastic_age", Value(date), "integer", Value(std::int64_t{date.Serial()})},
      // Text columns: kept exactly as typed.
      {"fname", Value("007"), "text", Value("007")},
      {"fname", Value(" 'حقل'  "), "text", Value(" 'حقل'  ")},
      {"fname", Value(""), "text", Value("")},
      {"number_of_dripper", Value("12abc"), "text", Value("12abc")},
      {"number_of_dripper", Value("1e3"), "text", Value("1e3")},
      {"number_of_dripper", Value(60.0), "text", Value("60")},
      {"number_of_dripper", Value(33.6), "text", Value("33.6")},
      {"number_of_dripper", Value(std::int64_t{1700}), "text", Value("1700")},
      {"plantation_date", Value(date), "text", Value("2003/05/20")},
      {"plantation_date", Value("20/05/2003"), "text", Value("20/05/2003")},
      {"mulch_used", Value(), "null", Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " <- [" + c.assigned.AsText() + "]");
    // Removing fid 9 first makes each case insert a fresh row, so the queries below see only this
    // case's value.
    db_->Execute("delete from farm_table where fid = 9");
    auto rs = db_->OpenRecordset("farm_table");
    rs->AddNew();
    rs->SetField("gid", 3.0);
    rs->SetField("did", 7.0);
    rs->SetField("fid", 9.0);
    rs->SetField(c.column, c.assigned);
    rs->Update();
    const std::string where = " from farm_table where fid = 9";
    EXPECT_EQ(Scalar(std::string("select typeof(") + c.column + ")" + where), Value(c.storedType));
    EXPECT_EQ(Scalar(std::string("select ") + c.column + where), c.readBack);

    // An edit converts the same way and the recordset shows the stored value.
    rs->MoveLast();
    rs->Edit();
    rs->SetField(c.column, c.assigned);
    rs->Update();
    EXPECT_EQ(rs->Field(c.column), c.readBack);
  }
}

// Even a single space is refused, although the empty text is stored as null. Once SetField throws,
// Update throws as well and ends editing, so the fname change made earlier in the same edit never
// reaches row fid 1.
TEST_F(ConversionTest, NonNumericTextToANumberColumnIsATypeMismatch) {
  const char* texts[] = {"abc", "12abc", " ", "1.2.3"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    auto rs = db_->OpenRecordset(" Select * from farm_table where did = 7");
    rs->Edit();
    rs->SetField("fname", "تغيير");
    EXPECT_THROW(rs->SetField("area", text), DbError);
    // The row is not stored without the refused value.
    EXPECT_THROW(rs->Update(), DbError);
    EXPECT_FALSE(rs->Editing());
    EXPECT_EQ(Scalar("select fname from farm_table where fid = 1"), Value("الاولى"));
    EXPECT_EQ(Scalar("select area from farm_table where fid = 1"), Value(std::int64_t{2}));
  }
}

// Includes the values on each side of the one-byte boundary and both int16 extremes; each must
// read back as the same 64-bit integer.
TEST_F(ConversionTest, SixteenBitIdsAreStoredExactly) {
  const std::int16_t ids[] = {1, 255, 256, 32767, -32768};
  for (const std::int16_t id : ids) {
    SCOPED_TRACE(id);
    auto rs = db_->OpenRecordset("harvest_op_table");
    rs->AddNew();
    rs->SetField("gid", 3.0);
    rs->SetField("did", 7.0);
    rs->SetField("fid", 4.0);
    rs->SetField("hoid", id);
    rs->Update();
    EXPECT_EQ(Scalar("select hoid from harvest_op_table where fid = 4"), Value(std::int64_t{id}));
    db_->Execute("delete from harvest_op_table where fid = 4");
  }
}

// With hoid at 32767, Max + 1 is 32768, outside int16, and ToInt16 gives no value instead of
// wrapping to -32768. The field is asked for as "max1" while the alias is Max1, so lookup here is
// case-insensitive.
TEST_F(ConversionTest, NextIdBeyondSixteenBitsIsRefusedNotWrapped) {
  db_->Execute("update harvest_op_table set hoid = 32767 where fid = 2 and hoid = 2");
  auto rs = db_->OpenRecordset(
      "select Max(hoid) as Max1 from harvest_op_table where gid = 3 and did = 7 and fid = 2");
  const Value max1 = rs->Field("max1");
  ASSERT_EQ(max1, Value(std::int64_t{32767}));
  EXPECT_EQ(rt::ToInt16(max1.AsNumber() + 1), std::nullopt);
  // Ids written as numbers (on update) keep larger values exactly.
  auto farm = db_->OpenRecordset("select * from farm_table where fid = 1");
  farm->Edit();
  farm->SetField("fid", 40000.0);
  farm->Update();
  EXPECT_EQ(Scalar("select fid from farm_table where gid = 3 and did = 7 and fname = 'الاولى'"),
            Value(std::int64_t{40000}));
}

}  // namespace
