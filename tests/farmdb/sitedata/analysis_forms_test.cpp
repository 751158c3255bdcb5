// The soil and the water analysis forms: loading the farm's row, the enabling rule, the change
// checks, New record, Save, Update and Delete. Every case runs on both forms.
#include <QTest>
#include <functional>

#include "farmdb/sitedata/frmsoilana.h"
#include "farmdb/sitedata/frmwatana.h"
#include "tests/farmdb/sitedata/analysis_form_fixture.h"

namespace {

using analysistest::AnalysisFormTest;
using analysistest::kFarm;
using guitest::Answer;
namespace fd = farmdb;

// Runs every test on both the soil and the water analysis forms, one FormCase each. A case gives a
// factory for the form, the table columns in the order of the form's boxes, and the message texts
// exactly as the form shows them. Kind returns the form's own AnalysisKind, which holds the table,
// the answer column and the quantity controls. StoreRow seeds rows with plain SQL. The tests then
// act through Pick, TypeInto and Click, and check the results with Row, Count and the texts the
// DialogAnswerer recorded. kNotNumeric is the warning shown whenever a quantity box holds
// something that is not a number.
constexpr const char* kNotNumeric = "ادخل القيمة الرقمية الصحيحة";

struct FormCase {
  const char* name;
  // Builds a fresh form on each call; OpenForm shows it so that its load runs.
  std::function<std::unique_ptr<fd::AnalysisForm>()> make;
  // The columns the form writes, in its order of boxes, as the table names them.
  std::vector<std::string> columns;
  // The form's messages as the system writes them, blanks included.
  fd::AnalysisTexts texts;
};

// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const FormCase& formCase, std::ostream* out) { *out << formCase.name; }

// The texts keep their leading and trailing blanks because they are compared whole against what
// the forms show. Soil lists ten columns and water nine, matching each form's boxes.
std::vector<FormCase> Cases() {
  return {
      {"soil",
       [] { return std::make_unique<fd::frmsoilana>(); },
       {"precentage_calcium_carbonate", "calcium_nitrate_quantity", "nitrogen_quantity",
        "phosphorus_quantity", "potassium_quantity", "magnesium_quantity", "iron_quantity",
        "zinc_quantity", "manganese_quantity", "copper_quantity"},
       {"لا توجد بيانات بقاعدة البيانات ", " السجل موجود من قبل فى جدول تحليل التربة ",
        "ادخل البيانات اولا  ", "تم تخزين بيانات تحليل التربة  ", " لا توجد بيانات للتعديل  ",
        "تم تعديل بيانات تحليل التربة ", "تم حذف السجل من جدول تحليل التربة "}},
      {"water",
       [] { return std::make_unique<fd::frmwatana>(); },
       {"calcium_quantity", "nitrogen_quantity", "phosphorus_quantity", "potassium_quantity",
        "magnasium_quantity", "iron_quantity", "zinc_quantity", "manganese_quantity",
        "copper_quantity"},
       {"لا توجد بيانات بقاعدة البيانات", "السجل موجود من قبل فى جدول تحليل المياه  ",
        "ادخل البيانات اولا", "تم تخزين بيانات تحليل المياه ", "لا توجد بيانات للتعديل   ",
        "تم تعديل بيانات تحليل المياه   ", "تم حذف السجل من جدول تحليل المياه"}},
  };
}

class AnalysisFormsTest : public AnalysisFormTest, public ::testing::WithParamInterface<FormCase> {
 protected:
  const fd::AnalysisKind& Kind() const {
    // Each reference is bound once, on the first call; the case named "soil" selects the soil kind
    // and any other name selects water.
    static const fd::AnalysisKind& soil = fd::frmsoilana::Analysis();
    static const fd::AnalysisKind& water = fd::frmwatana::Analysis();
    return std::string(GetParam().name) == "soil" ? soil : water;
  }
  const fd::AnalysisTexts& Texts() const { return GetParam().texts; }
  std::string Table() const { return Kind().table; }
  std::string AnswerColumn() const { return Kind().answerColumn; }
  // kFarm is appended as the WHERE condition, so this query selects only the rows of the tested
  // farm.
  std::string FarmRow() const { return "select * from " + Table() + " where " + kFarm; }

  fd::AnalysisForm* OpenForm() {
    form_ = GetParam().make();
    form_->ShowModeless();
    Activate();
    Settle();
    return form_.get();
  }

  // The quantity boxes in the form's order.
  std::vector<forms::TextBox*> Boxes() const {
    std::vector<forms::TextBox*> boxes;
    // Boxes come back in the kind's quantity order, so Boxes()[i] matches GetParam().columns[i].
    for (const auto& q : Kind().quantities) boxes.push_back(form_->Quantity(q.control));
    return boxes;
  }

  // Stores a row of the farm (or another farm) with an answer ("NULL" for none) and every
  // quantity set to the same SQL value.
  void StoreRow(const std::string& key, const std::string& answer, const std::string& quantity) {
    // The answer is passed as a raw SQL literal: callers quote it, as in "'نعم'", or pass NULL.
    // For water the insert has 3 key columns, 1 answer column and 9 quantities, 13 values in all.
    std::string columns = "gid, did, fid, " + AnswerColumn();
    std::string values = key + ", " + answer;
    for (const auto& column : GetParam().columns) {
      columns += ", " + column;
      values += ", " + quantity;
    }
    Exec("insert into " + Table() + " (" + columns + ") values (" + values + ")");
  }
};

// The row answered "لا" shows zeros in disabled boxes. Save is refused because the farm already
// has a row, and picking "نعم" enables the boxes.
TEST_P(AnalysisFormsTest, TheNoAnalysisRowOpensWithNoAndZerosDisabledAndBecomesAYesRow) {
  StoreRow("10, 100, 1", "'لا'", "0");
  fd::AnalysisForm* form = OpenForm();
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(form->Answer->Text(), "لا");
  for (auto* box : Boxes()) {
    EXPECT_EQ(box->Text(), "0") << box->objectName().toStdString();
    EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
  }

  Click(form->Save);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{Texts().exists});
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  dialogs_.Clear();

  Pick(form->Answer, "نعم");
  for (auto* box : Boxes()) EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
  // Typing over the second box: emptying it warns once, the number does not.
  TypeInto(Boxes()[1], "75");
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kNotNumeric});
  dialogs_.Clear();

  Click(form->Update);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{Texts().updated});
  EXPECT_EQ(dialogs_.Shown()[0].title, "معلومة");
  auto row = Row(FarmRow());
  EXPECT_EQ(row[AnswerColumn()], "نعم");
  for (std::size_t i = 0; i < GetParam().columns.size(); ++i) {
    // Only the second column becomes 75 and the rest stay 0; the single row is changed in place,
    // with no second row added.
    EXPECT_EQ(row[GetParam().columns[i]], i == 1 ? "75" : "0") << GetParam().columns[i];
  }
  EXPECT_EQ(Count("select count(*) from " + Table()), 1);
}

// With no row, Update is refused first; Save is then refused because the answer is empty, and
// nothing is inserted.
TEST_P(AnalysisFormsTest, AFarmWithoutARowOpensEmptyAndRefusesUpdateAndAnEmptyAnswer) {
  fd::AnalysisForm* form = OpenForm();
  EXPECT_EQ(form->Answer->Text(), "");
  for (auto* box : Boxes()) {
    EXPECT_EQ(box->Text(), "");
    EXPECT_TRUE(box->isEnabled());
  }
  Click(form->Update);
  Click(form->Save);
  EXPECT_EQ(dialogs_.Texts(),
            (std::vector<std::string>{Texts().nothingToUpdate, Texts().noAnswer}));
  EXPECT_EQ(Count("select count(*) from " + Table()), 0);
}

// Only the first and the last boxes are filled. Every column between them must be stored as Null,
// not as 0 or an empty text.
TEST_P(AnalysisFormsTest, APartialSaveStoresOnlyTheFilledColumnsWhichReopenEmpty) {
  fd::AnalysisForm* form = OpenForm();
  Pick(form->Answer, "نعم");
  TypeInto(Boxes().front(), "12");
  TypeInto(Boxes().back(), "3.5");
  ASSERT_TRUE(dialogs_.Shown().empty());
  Click(form->Save);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{Texts().saved});

  auto row = Row(FarmRow());
  EXPECT_EQ(row["gid"], "10");
  EXPECT_EQ(row["did"], "100");
  EXPECT_EQ(row["fid"], "1");
  EXPECT_EQ(row[AnswerColumn()], "نعم");
  const auto& columns = GetParam().columns;
  EXPECT_EQ(row[columns.front()], "12");
  EXPECT_EQ(row[columns.back()], "3.5");
  // Runs from the second column to the one before the last, the columns the test left empty.
  for (std::size_t i = 1; i + 1 < columns.size(); ++i) {
    EXPECT_TRUE(IsNull(FarmRow(), columns[i])) << columns[i];
  }

  // Reopened: the unwritten columns show empty boxes, without a warning.
  form_->Unload();
  dialogs_.Clear();
  form = OpenForm();
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(form->Answer->Text(), "نعم");
  EXPECT_EQ(Boxes().front()->Text(), "12");
  EXPECT_EQ(Boxes().back()->Text(), "3.5");
  EXPECT_EQ(Boxes()[1]->Text(), "");
}

// Typing into the answer list does not run its click handler, so the boxes stay enabled; the
// answer is stored exactly as typed, with its trailing space.
TEST_P(AnalysisFormsTest, ATypedAnswerChangesNoBoxAndIsStoredAsTyped) {
  fd::AnalysisForm* form = OpenForm();
  TypeInto(form->Answer, "لا");
  for (auto* box : Boxes()) EXPECT_TRUE(box->isEnabled()) << "typing raises no click";
  TypeInto(form->Answer, "لا ");
  Click(form->Save);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{Texts().saved});
  EXPECT_EQ(Row(FarmRow())[AnswerColumn()], "لا ");
}

// Each key is checked as it is typed: "1" and "12" pass, while "12a" and "12ab" each warn. On
// Save, "12ab" stores its leading 12 and "x" stores 0.
TEST_P(AnalysisFormsTest, TextsThatAreNotNumbersWarnWhileTypedAndStoreTheirLeadingNumber) {
  fd::AnalysisForm* form = OpenForm();
  Pick(form->Answer, "نعم");
  TypeInto(Boxes()[0], "12ab");
  EXPECT_EQ(dialogs_.Texts(), (std::vector<std::string>{kNotNumeric, kNotNumeric}))
      << "12a and 12ab";
  EXPECT_EQ(Boxes()[0]->Text(), "12ab") << "the check only warns";
  dialogs_.Clear();
  TypeInto(Boxes()[2], "x");
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kNotNumeric});
  dialogs_.Clear();

  Click(form->Save);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{Texts().saved});
  auto row = Row(FarmRow());
  EXPECT_EQ(row[GetParam().columns[0]], "12");
  EXPECT_EQ(row[GetParam().columns[2]], "0");
}

// 1e309 is larger than the largest double, about 1.8e308. Both Save and Update refuse it, so no
// row is made and the stored 7 stays.
TEST_P(AnalysisFormsTest, ANumberBeyondTheRangeOfADoubleIsRefusedAndNeverStored) {
  fd::AnalysisForm* form = OpenForm();
  Pick(form->Answer, "نعم");
  TypeInto(Boxes()[1], "1e309");
  // Drops whatever warnings came up while "1e309" was typed key by key, so only the Save warning
  // is counted.
  dialogs_.Clear();
  Click(form->Save);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kNotNumeric});
  EXPECT_TRUE(Row(FarmRow()).empty());

  TypeInto(Boxes()[1], "7");
  dialogs_.Clear();
  Click(form->Save);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{Kind().texts.saved});
  TypeInto(Boxes()[1], "1e309");
  dialogs_.Clear();
  Click(form->Update);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{kNotNumeric});
  EXPECT_EQ(Row(FarmRow())[GetParam().columns[1]], "7");
}

// New record empties the answer and every box; each emptied box warns once, so there are as many
// warnings as boxes. The boxes stay disabled from the "لا" row.
TEST_P(AnalysisFormsTest, NewRecordWarnsForEveryEmptiedBoxKeepsTheStatesAndStoresNothing) {
  StoreRow("10, 100, 1", "'لا'", "0");
  fd::AnalysisForm* form = OpenForm();
  Click(form->NewRec);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>(Boxes().size(), kNotNumeric));
  EXPECT_EQ(form->Answer->Text(), "");
  for (auto* box : Boxes()) {
    EXPECT_EQ(box->Text(), "");
    EXPECT_FALSE(box->isEnabled()) << "New record leaves the enabled states";
  }
  dialogs_.Clear();

  Click(form->Save);
  // Save is still refused because the farm's row exists, and the stored row keeps "لا" and its
  // zeros.
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{Texts().exists});
  form_->Unload();
  auto row = Row(FarmRow());
  EXPECT_EQ(row[AnswerColumn()], "لا");
  for (const auto& column : GetParam().columns) EXPECT_EQ(row[column], "0") << column;
  EXPECT_EQ(Count("select count(*) from " + Table()), 1);
}

// The stored answer and the first column stay even though their boxes were emptied; only the box
// with a value, 9, is written.
TEST_P(AnalysisFormsTest, UpdateNeverClearsAStoredValue) {
  StoreRow("10, 100, 1", "'نعم'", "5");
  fd::AnalysisForm* form = OpenForm();
  TypeInto(form->Answer, "");
  TypeInto(Boxes()[0], "");
  TypeInto(Boxes()[1], "9");
  dialogs_.Clear();
  Click(form->Update);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{Texts().updated});
  auto row = Row(FarmRow());
  EXPECT_EQ(row[AnswerColumn()], "نعم");
  EXPECT_EQ(row[GetParam().columns[0]], "5");
  EXPECT_EQ(row[GetParam().columns[1]], "9");
}

// Another farm's row is inserted first, so reading the first row of the table without the farm
// condition would show 7s. The farm's own row has a Null answer, so its boxes are left empty and
// the null-answer error is shown.
TEST_P(AnalysisFormsTest, ARowWithoutAnAnswerShowsTheErrorAndNoOtherFarmsRow) {
  StoreRow("10, 100, 2", "'نعم'", "7");  // another farm's row comes first in the table
  StoreRow("10, 100, 1", "NULL", "4");
  fd::AnalysisForm* form = OpenForm();
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{Texts().nullAnswer});
  EXPECT_EQ(form->Answer->Text(), "");
  for (auto* box : Boxes()) EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
  dialogs_.Clear();

  // Save refuses, Update gives the row its answer and keeps its quantities.
  Pick(form->Answer, "نعم");
  // Save is refused because the row exists; Update fills in the answer and leaves the stored 4s
  // untouched.
  Click(form->Save);
  Click(form->Update);
  EXPECT_EQ(dialogs_.Texts(), (std::vector<std::string>{Texts().exists, Texts().updated}));
  auto row = Row(FarmRow());
  EXPECT_EQ(row[AnswerColumn()], "نعم");
  for (const auto& column : GetParam().columns) EXPECT_EQ(row[column], "4") << column;
}

TEST_P(AnalysisFormsTest, DeleteRemovesTheFarmsRowsOfTheShownAnswerQuotesIncluded) {
  // The SQL literal 'نعم''x' stores the answer with a single quote inside, and the form shows it
  // as نعم'x.
  StoreRow("10, 100, 1", "'نعم''x'", "1");
  StoreRow("10, 100, 2", "'نعم''x'", "1");  // another farm keeps its row
  fd::AnalysisForm* form = OpenForm();
  ASSERT_EQ(form->Answer->Text(), "نعم'x");
  // The button is never shown by the program; it is shown here to reach its handler.
  form->Delete->setVisible(true);
  dialogs_.Queue(Answer::Yes);
  Click(form->Delete);
  auto texts = dialogs_.Texts();
  // Expects the confirmation question first, the deletion notice last, and one recorded text for
  // each box between them.
  ASSERT_EQ(texts.size(), Boxes().size() + 2);
  EXPECT_EQ(texts.front(), "هل تريد الغاء السجل ?");
  EXPECT_EQ(texts.back(), Texts().deleted);
  EXPECT_EQ(Count("select count(*) from " + Table() + " where " + kFarm), 0);
  EXPECT_EQ(Count("select count(*) from " + Table()), 1);
}

// The farm holds a row saved with "نعم" and, after it, the start form's no-analysis row; the
// form shows the first. Delete removes the shown answer's row alone, and a neighbouring farm
// with the same two rows keeps both.
TEST_P(AnalysisFormsTest, DeleteLeavesTheFarmsRowOfAnotherAnswer) {
  // The form shows the farm's first-inserted row, "نعم". Delete must remove only the farm's rows
  // with that answer, and the neighbour's rows are compared whole before and after.
  StoreRow("10, 100, 2", "'نعم'", "1");
  StoreRow("10, 100, 1", "'نعم'", "1");
  StoreRow("10, 100, 1", "'لا'", "0");
  StoreRow("10, 100, 2", "'لا'", "0");
  const auto neighbour =
      guitest::StoredRows("select * from " + Table() + " where gid = 10 and did = 100 and fid = 2");
  fd::AnalysisForm* form = OpenForm();
  ASSERT_EQ(form->Answer->Text(), "نعم");
  form->Delete->setVisible(true);
  dialogs_.Queue(Answer::Yes);
  Click(form->Delete);
  EXPECT_EQ(dialogs_.Texts().back(), Texts().deleted);
  const auto left = guitest::StoredRows(FarmRow());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].at(AnswerColumn()), "لا");
  EXPECT_EQ(
      guitest::StoredRows("select * from " + Table() + " where gid = 10 and did = 100 and fid = 2"),
      neighbour);
}

TEST_P(AnalysisFormsTest, DeleteAnsweredNoKeepsTheRowAndAClosedQuestionGoesOn) {
  StoreRow("10, 100, 1", "'نعم'", "1");
  fd::AnalysisForm* form = OpenForm();
  form->Delete->setVisible(true);
  // Answering No keeps the row and leaves the boxes showing their values.
  dialogs_.Queue(Answer::No);
  Click(form->Delete);
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"هل تريد الغاء السجل ?"});
  EXPECT_EQ(Count("select count(*) from " + Table()), 1);
  EXPECT_EQ(Boxes()[0]->Text(), "1");

  // Closed without an answer: the rows go.
  dialogs_.Clear();
  Click(form->Delete);
  EXPECT_EQ(dialogs_.Texts().back(), Texts().deleted);
  EXPECT_EQ(Count("select count(*) from " + Table()), 0);
}

TEST_P(AnalysisFormsTest, QuitClosesTheFormAndWritesNothing) {
  fd::AnalysisForm* form = OpenForm();
  Pick(form->Answer, "نعم");
  TypeInto(Boxes()[0], "3");
  // Quit unloads the form without storing the answer and the quantity typed before it.
  Click(form->Quit);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Loaded());
  EXPECT_EQ(Count("select count(*) from " + Table()), 0);
}

TEST_P(AnalysisFormsTest, ADatabaseFailureOnSaveIsReportedAndStoresNothing) {
  fd::AnalysisForm* form = OpenForm();
  // A trigger that aborts every insert with the message "injected" makes Save fail inside the
  // database.
  Exec("create trigger refuse before insert on " + Table() +
       " begin select raise(abort, 'injected'); end");
  Pick(form->Answer, "نعم");
  Click(form->Save);
  ASSERT_EQ(dialogs_.Texts().size(), 1u);
  // The only dialog carries the database's own message text.
  EXPECT_NE(dialogs_.Texts()[0].find("injected"), std::string::npos);
  EXPECT_EQ(Count("select count(*) from " + Table()), 0);
}

// The third argument names each instance "soil" or "water", which shows in the test names.
INSTANTIATE_TEST_SUITE_P(Forms, AnalysisFormsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FormCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
