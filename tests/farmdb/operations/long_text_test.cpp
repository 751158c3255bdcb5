// Texts longer than a line box holds by default (32,767 characters) are shown and written back
// whole: an Update that changes nothing leaves the row exactly as it was.
#include <QString>
#include <map>

#include "farmdb/shell/Module1.h"
#include "tests/farmdb/operations/operation_fixture.h"

namespace {

// A text of `length` characters, Arabic and digits, that tells where it was cut.
std::string LongText(const std::string& word, int length) {
  QString text;
  for (int i = 0; text.size() < length; ++i)
    text += QString::fromStdString(word) + QString::number(i) + ' ';
  text.truncate(length - 3);
  text += QStringLiteral("END");
  return text.toStdString();
}

// The number of characters of a text.
qsizetype Characters(const std::string& text) { return QString::fromStdString(text).size(); }

class LongTextTest : public optest::OperationFormTest {
 protected:
  // Every column of the query's row holds what it held (told by size, not printed whole).
  void ExpectUnchanged(const std::string& sql, const std::map<std::string, std::string>& before) {
    const auto after = Row(sql);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [column, text] : before) {
      EXPECT_TRUE(after.at(column) == text) << column << ": " << Characters(after.at(column))
                                            << " characters, " << Characters(text) << " before";
    }
  }
};

TEST_F(LongTextTest, AnUpdateThatChangesNothingWritesEveryLongTextBackWhole) {
  // Every text column of the fertilization form but the date (Update refuses a text that is not
  // a date): list boxes, text boxes and the remark.
  const std::vector<std::string> columns = {"fertilizer_name",        "advisor", "unit",
                                            "methode_of_application", "tool",    "remark"};
  std::string names;
  std::string marks;
  std::vector<db::Value> values;
  for (const std::string& column : columns) {
    names += ", " + column;
    marks += ", ?";
    values.emplace_back(LongText(column == "remark" ? "ملاحظة" : "نص", 40000));
  }
  // The chosen farm's row, and a second farm's with the same ids and texts.
  for (const int fid : {1, 2}) {
    std::vector<db::Value> params = {db::Value(std::int64_t{fid})};
    params.insert(params.end(), values.begin(), values.end());
    farmdb::AppDb->Execute(
        "insert into fertilization_op_table (gid, did, fid, foid, "
        "fertilizer_qty, date" +
            names + ") values (10, 100, ?, 1, 5, '15/03/2024'" + marks + ")",
        params);
  }
  const std::string chosen = "select * from fertilization_op_table where fid = 1";
  const std::string other = "select * from fertilization_op_table where fid = 2";
  const auto before = Row(chosen);
  const auto otherBefore = Row(other);
  ASSERT_EQ(Characters(before.at("remark")), 40000);

  Open("frmFer");
  for (const char* box : {"FertName", "Advisor", "Unit", "Method", "Tool", "Remark"}) {
    EXPECT_EQ(Characters(Shown(box)), 40000) << box;
  }
  Click(Form().Update);

  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{"تم تعديل السجل"});
  ExpectUnchanged(chosen, before);
  ExpectUnchanged(other, otherBefore);
}

}  // namespace
