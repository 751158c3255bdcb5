// What the six operation forms share: numbering per farm, the same-date question, update in
// place, delete, moving, the leave checks, and each form's messages letter for letter.
#include <QApplication>
#include <QStyle>
#include <QTest>

#include "farmdb/shell/Module1.h"
#include "platform/db/recordset.h"
#include "tests/farmdb/operations/operation_fixture.h"

namespace {

using guitest::Answer;
using guitest::ShownDialog;
using optest::kNull;

// The three parts of a notice that ExpectNotice compares exactly; ExpectNotice checks the buttons
// on their own, against kOk.
struct Message {
  std::string text;
  std::string picture;  // "information", "error" or ""
  std::string title;
};

// One row per form: the form's table, its id column, its date and quantity boxes and columns, and
// the texts and titles it shows. An empty dateMessage or qtyMessage marks a form that runs no
// check when that box is left. Tests then expect no dialog on leaving, or fall back to a common
// text for the checks made on Save and Update.
struct FormCase {
  std::string form;
  std::string table;
  // The per-farm operation number column, read back by Ids and used in the where clauses of the
  // tests.
  std::string id;
  // Control names such as this one are passed to TypeInto, Shown and Box, while the column names
  // go into the SQL.
  std::string dateBox;
  std::string dateColumn;
  std::string qtyBox;
  std::string qtyColumn;
  std::string dateMessage;  // empty: the date box is not tested when left
  std::string qtyMessage;   // empty: the quantity box is not tested when left
  // The title of the yes/no question shown before a delete; the notice after a confirmed delete is
  // deleteNotice.
  std::string deleteTitle;
  Message deleteNotice;
  // The title of the yes/no question shown when a save falls on a date that is already logged for
  // the farm.
  std::string sameDateTitle;
  Message saveNotice;
  Message updateNotice;
};

// Test names show the form's name.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.form; }

// The four dialog titles used by the cases. In the table, kError also titles the information
// notices of several forms.
const std::string kError = "خــــطـــــأ";
const std::string kInfo = "معلومة";
const std::string kAsk = "استفسار";
const std::string kQuestion = "سؤال";

// Built once, on the first call, as a function-local static; its order fixes the order of the
// instantiated tests. Some texts end in a space or hold double spaces; they are compared letter
// for letter, so they must stay exactly as written.
const std::vector<FormCase>& Cases() {
  static const std::vector<FormCase> cases{
      {"frmIrr",
       "irrigation_op_table",
       "ioid",
       "DateM",
       "date1",
       "water_qty",
       "water_qty",
       "تاريخ   العمليه غير صحيح",
       "كميه المياه غير صحيح",
       kQuestion,
       {"تم حذف السجل", "information", kInfo},
       kAsk,
       {"تم تخزين السجل", "information", kInfo},
       {"تم تعديل السجل", "information", kInfo}},
      {"frmFer",
       "fertilization_op_table",
       "foid",
       "Date1",
       "date",
       "FerQty",
       "fertilizer_qty",
       "",
       "",
       kAsk,
       {"تم حذف السجل", "information", kInfo},
       kAsk,
       {"تم تخزين السجل ", "information", kInfo},
       {"تم تعديل السجل", "information", kInfo}},
      {"frmCare",
       "caring_op_table",
       "coid",
       "Date1",
       "date",
       "Material_Qty",
       "material_qty",
       "التاريخ  غير صحيح",
       "الكميه غير صحيح",
       kAsk,
       {"تم حذف السجل", "information", kInfo},
       kAsk,
       {"تم تخزين السجل", "information", kInfo},
       {"تم تعديل السجل", "information", kInfo}},
      {"frmProtec",
       "protection_op_table",
       "poid",
       "Date1",
       "date",
       "MaterialQty",
       "material_qty",
       "التاريخ غير صحيح",
       "الكميه غير صحيح",
       kQuestion,
       {"تم حذف السجل", "information", kError},
       kQuestion,
       {"تم تخزين السجل", "information", kError},
       {"تم تعديل السجل", "information", kError}},
      {"frmDIaTre",
       "diagnosis_treatment_op_table",
       "toid",
       "Date1",
       "date",
       "Material_Qty",
       "material_qty",
       "التاريخ  غير صحيح",
       "الكميه غير صحيح",
       kQuestion,
       {"تم حذف السجل ", "error", kError},
       kQuestion,
       {"تم تخزين السجل", "information", kError},
       {"تم تعديل السجل", "information", kError}},
      {"frmHarv",
       "harvest_op_table",
       "hoid",
       "Date1",
       "date",
       "Qty",
       "qty",
       "التاريخ  غير صحيح",
       "الكميه غير صحيح",
       kQuestion,
       {"تم حذف السجل", "information", kError},
       kQuestion,
       {"تم تخزين السجل ", "error", kError},
       {"تم تعديل السجل", "information", kError}},
  };
  return cases;
}

// The one button a notice must show, and the two a question must show, in this order.
const std::vector<std::string> kOk{"موافق"};
const std::vector<std::string> kYesNo{"نعم", "لا"};

// Every part is compared exactly; the shown text is streamed after the later checks, so a failure
// names the dialog it came from.
void ExpectNotice(const ShownDialog& shown, const Message& expected) {
  EXPECT_EQ(shown.text, expected.text);
  EXPECT_EQ(shown.picture, expected.picture) << shown.text;
  EXPECT_EQ(shown.title, expected.title) << shown.text;
  EXPECT_EQ(shown.buttons, kOk) << shown.text;
}

// A question shows no picture and offers yes and then no.
void ExpectQuestion(const ShownDialog& shown, const std::string& text, const std::string& title) {
  EXPECT_EQ(shown.text, text);
  EXPECT_EQ(shown.picture, "");
  EXPECT_EQ(shown.title, title);
  EXPECT_EQ(shown.buttons, kYesNo);
}

// Each TEST_P runs once per FormCase, and C() returns that case, so every table, column and
// control name below comes from it.
class FamilyTest : public optest::OperationFormTest,
                   public ::testing::WithParamInterface<FormCase> {
 protected:
  const FormCase& C() const { return GetParam(); }

  // A row of the chosen farm (or another) with its id, date and quantity.
  void Store(int id, const std::string& date, double qty, double fid = 1) {
    // Writes straight to the table with gid 10 and did 100, the fixture's farm key, and fid 1
    // unless another farm is passed; another fid makes a row the form must not show.
    // std::to_string of a double gives six decimals, for example fid 2 becomes 2.000000.
    Exec("insert into " + C().table + " (gid, did, fid, " + C().id + ", " + C().dateColumn + ", " +
         C().qtyColumn + ") values (10, 100, " + std::to_string(fid) + ", " + std::to_string(id) +
         ", '" + date + "', " + std::to_string(qty) + ")");
  }
  // The id of the shown row, read from what the form shows: its date.
  std::string ShownDate() { return Shown(C().dateBox); }
  // The user enters a date and a quantity and leaves the boxes.
  void Enter(const std::string& date, const std::string& qty) {
    TypeInto(C().dateBox, date);
    TypeInto(C().qtyBox, qty);
    // Moving the focus to Quit runs the forms' leave checks and the date re-formatting before the
    // test goes on.
    LeaveTo();
  }
  // Ids lists farm 1's ids in ascending order, each followed by a space, so two rows give "1 2 "
  // and no rows give "".
  std::string Ids() {
    std::string ids;
    auto rs = farmdb::AppDb->OpenRecordset("select " + C().id + " from " + C().table +
                                           " where fid = 1 order by " + C().id);
    for (; !rs->Eof(); rs->MoveNext()) ids += rs->Field(C().id).AsText() + " ";
    return ids;
  }
};

// The table starts empty, so no same-date question comes up; the date typed as 5/3/2024 is shown
// as 05/03/2024 once the box is left, and the same text is stored.
TEST_P(FamilyTest, TheFirstSaveGivesId1AndTheNextTheFollowingId) {
  Open(C().form);
  EXPECT_EQ(ShownDate(), "");
  Enter("5/3/2024", "12.5");
  EXPECT_EQ(ShownDate(), "05/03/2024");
  Click(Form().Save);
  // Exactly one dialog appears: the save notice.
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  ExpectNotice(dialogs_.Shown()[0], C().saveNotice);
  const auto row = Row("select * from " + C().table);
  EXPECT_EQ(row.at(C().id), "1");
  EXPECT_EQ(row.at("gid"), "10");
  EXPECT_EQ(row.at("did"), "100");
  EXPECT_EQ(row.at("fid"), "1");
  EXPECT_EQ(row.at(C().dateColumn), "05/03/2024");
  EXPECT_EQ(row.at(C().qtyColumn), "12.5");

  // A different date, so the second save asks nothing and takes id 2.
  Enter("06/03/2024", "3");
  Click(Form().Save);
  EXPECT_EQ(Ids(), "1 2 ");
  // The form shows the farm's last row: the one just stored.
  EXPECT_EQ(ShownDate(), "06/03/2024");
  EXPECT_EQ(Shown(C().qtyBox), "3");
}

// The stored date is written year first, yet the form still treats it as the same day and asks;
// answered No, nothing is written.
TEST_P(FamilyTest, ASaveOnADateAlreadyLoggedAsksAndNoStoresNothing) {
  Store(1, "2024/03/05", 1);  // the same day, written another way
  Open(C().form);
  Click(Form().NewRec);
  Enter("05/03/2024", "2");
  dialogs_.Queue(Answer::No);
  Click(Form().Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  ExpectQuestion(dialogs_.Shown()[0], "هناك عملية بنفس التاريخ هل تريدالتسجيل", C().sameDateTitle);
  EXPECT_EQ(Count(C().table), 1);

  // Clear empties the record of shown dialogs, so the counts below start again from zero. Yes
  // answers the question and Ok the save notice, which is therefore the second dialog.
  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(Form().Save);
  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  ExpectNotice(dialogs_.Shown()[1], C().saveNotice);
  EXPECT_EQ(Ids(), "1 2 ");
  // The new row took id 2 and holds the entered quantity 2.
  EXPECT_EQ(Number("select " + C().qtyColumn + " from " + C().table + " where " + C().id + " = 2"),
            2);
}

TEST_P(FamilyTest, UpdateKeepsTheIdAndShowsTheEditedRowWithoutAsking) {
  Store(1, "01/01/2024", 1);
  Store(2, "02/01/2024", 2);
  Store(3, "03/01/2024", 3);
  Open(C().form);
  // The form opens on id 1, so one Next shows row 2.
  Click(Form().Next);
  EXPECT_EQ(ShownDate(), "02/01/2024");
  Enter("03/01/2024", "7");  // the date of another row: Update asks nothing
  Click(Form().Update);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  ExpectNotice(dialogs_.Shown()[0], C().updateNotice);
  // Unlike Save, Update moves row 2 onto row 3's date with no question, keeps every id and leaves
  // the row in farm 1.
  EXPECT_EQ(Ids(), "1 2 3 ");
  const auto row = Row("select * from " + C().table + " where " + C().id + " = 2");
  EXPECT_EQ(row.at(C().dateColumn), "03/01/2024");
  EXPECT_EQ(row.at(C().qtyColumn), "7");
  EXPECT_EQ(row.at("fid"), "1");
  EXPECT_EQ(Shown(C().qtyBox), "7");
  // Still on the edited row: the next row is the third.
  Click(Form().Next);
  EXPECT_EQ(Shown(C().qtyBox), "3");
}

TEST_P(FamilyTest, DeletingTheLargestIdGivesItToTheNextSave) {
  Store(1, "01/01/2024", 1);
  Store(2, "02/01/2024", 2);
  Open(C().form);
  // Last shows id 2; the first answer, No, must leave both rows in place.
  Click(Form().Last);
  dialogs_.Queue({Answer::No});
  Click(Form().Delete);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  ExpectQuestion(dialogs_.Shown()[0], "هل تريد الغاء السجل", C().deleteTitle);
  EXPECT_EQ(Ids(), "1 2 ");

  dialogs_.Clear();
  dialogs_.Queue({Answer::Yes, Answer::Ok});
  Click(Form().Delete);
  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  ExpectNotice(dialogs_.Shown()[1], C().deleteNotice);
  EXPECT_EQ(Ids(), "1 ");
  EXPECT_EQ(ShownDate(), "01/01/2024");  // the first remaining row

  // The expected ids show that the next save takes one more than the largest remaining id: 1 + 1 =
  // 2, reusing the deleted number.
  Click(Form().NewRec);
  Enter("09/09/2024", "9");
  Click(Form().Save);
  EXPECT_EQ(Ids(), "1 2 ");
}

TEST_P(FamilyTest, MovingFollowsTheIdsAndStopsAtBothEndsSilently) {
  // Rows are inserted out of id order, so the walk must follow the ids and not the insert order.
  // Each quantity equals its id, so the shown quantities spell out the path taken.
  Store(2, "02/01/2024", 2);
  Store(3, "03/01/2024", 3);
  Store(1, "01/01/2024", 1);
  Store(4, "04/01/2024", 4, 2);  // another farm's row is never shown
  Open(C().form);
  EXPECT_EQ(Shown(C().qtyBox), "1");
  std::string seen;
  for (int i = 0; i < 3; ++i) {
    Click(Form().Next);
    seen += Shown(C().qtyBox);
  }
  // Three Next clicks from id 1 show 2, then 3, then 3 again, because the last row stays put:
  // "233".
  EXPECT_EQ(seen, "233");
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    Click(Form().Previous);
    seen += Shown(C().qtyBox);
  }
  // Three Previous clicks from id 3 show 2, then 1, then 1 again at the first row: "211".
  EXPECT_EQ(seen, "211");
  Click(Form().Last);
  EXPECT_EQ(Shown(C().qtyBox), "3");
  Click(Form().First);
  EXPECT_EQ(Shown(C().qtyBox), "1");
  // No dialog appears at either end.
  EXPECT_TRUE(dialogs_.Shown().empty());
}

// Farm 1 has no row here; the only row belongs to farm 2 and must stay hidden and untouched.
TEST_P(FamilyTest, WithNoRowsTheBoxesAreEmptyAndNothingMovesUpdatesOrDeletes) {
  Store(1, "01/01/2024", 1, 2);  // another farm's row
  Open(C().form);
  for (forms::CommandButton* b : {Form().First, Form().Last, Form().Next, Form().Previous}) {
    Click(b);
  }
  EXPECT_EQ(ShownDate(), "");
  EXPECT_TRUE(dialogs_.Shown().empty());

  // A quantity is typed so Update has a value; the single unchanged row checked below shows that
  // nothing was written.
  TypeInto(C().qtyBox, "5");
  Click(Form().Update);
  Click(Form().Delete);
  // Each says that no row is shown, asks nothing and writes nothing.
  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  for (const ShownDialog& shown : dialogs_.Shown()) {
    ExpectNotice(shown, {"لا يوجد سجل معروض", "error", kError});
  }
  EXPECT_EQ(Count(C().table), 1);
  EXPECT_EQ(Number("select " + C().qtyColumn + " from " + C().table), 1);
}

TEST_P(FamilyTest, AnEmptyQuantityIsStoredAsZero) {
  Open(C().form);
  TypeInto(C().dateBox, "01/02/2024");
  Click(Form().Save);
  // Only a date is typed; the stored quantity reads back as the text "0".
  EXPECT_EQ(Row("select * from " + C().table).at(C().qtyColumn), "0");
}

TEST_P(FamilyTest, ASaveWithoutADateShowsTheDateMessageAndStoresNothing) {
  Open(C().form);
  TypeInto(C().qtyBox, "4");
  Click(Form().Save);
  // Only the last dialog is checked, so any dialog shown earlier does not matter; forms without a
  // date message of their own are expected to use the common text.
  ASSERT_FALSE(dialogs_.Shown().empty());
  const std::string expected = C().dateMessage.empty() ? "التاريخ غير صحيح" : C().dateMessage;
  ExpectNotice(dialogs_.Shown().back(), {expected, "error", kError});
  EXPECT_EQ(Count(C().table), 0);
}

TEST_P(FamilyTest, AFarmAtTheLargestIdIsToldSoAndGetsNoRow) {
  // 32767, the largest signed 16-bit value, is the limit named in the expected message; a farm
  // whose row already holds it gets that message and no second row.
  Store(32767, "01/01/2024", 1);
  Open(C().form);
  Click(Form().NewRec);
  Enter("02/01/2024", "2");
  Click(Form().Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  ExpectNotice(dialogs_.Shown()[0],
               {"لا يمكن تسجيل عملية اخرى لهذه المزرعة: بلغ رقم العملية الحد الاقصى 32767", "error",
                kError});
  EXPECT_EQ(Count(C().table), 1);
}

TEST_P(FamilyTest, LeavingTheDateAndQuantityBoxes) {
  struct Case {
    bool date;  // the date box, else the quantity box
    std::string typed;
    bool refused;  // by the checking forms
    std::string kept;
  };
  // Each case gives a typed text, whether the checking forms refuse it, and what the box shows
  // once it is accepted. 31/02/2024 is no real date; 1-2-2024 and 2024/2/1 are both re-formatted
  // to 01/02/2024.
  const std::vector<Case> cases{
      {true, "", true, ""},
      {true, "31/02/2024", true, ""},
      {true, "1-2-2024", false, "01/02/2024"},
      {true, "2024/2/1", false, "01/02/2024"},
      {false, "", true, ""},
      {false, "12 لتر", true, ""},
      {false, "12.5", false, "12.5"},
  };
  Open(C().form);
  // Only qtyMessage is read; in Cases() the two messages are empty together, so this flag stands
  // for both boxes.
  const bool checks = !C().qtyMessage.empty();
  for (const Case& c : cases) {
    // Cleared on each pass, so a size of 1 counts only this one leave.
    dialogs_.Clear();
    const std::string& box = c.date ? C().dateBox : C().qtyBox;
    TypeInto(box, c.typed);
    LeaveTo();
    if (checks && c.refused) {
      ASSERT_EQ(dialogs_.Shown().size(), 1u) << c.typed;
      ExpectNotice(dialogs_.Shown()[0],
                   {c.date ? C().dateMessage : C().qtyMessage, "error", kError});
      // A refused text is also removed from the box.
      EXPECT_EQ(Shown(box), "") << c.typed;
    } else {
      // The fertilization form only re-formats its date and keeps any text.
      EXPECT_TRUE(dialogs_.Shown().empty()) << c.typed;
      EXPECT_EQ(Shown(box), c.refused ? c.typed : c.kept) << c.typed;
    }
  }
}

TEST_P(FamilyTest, NewRecEmptiesTheBoxesAndLeavesTheShownRowStored) {
  Store(1, "01/01/2024", 1);
  Store(2, "02/01/2024", 2);
  // Setting advisor makes the compared row carry a non-empty column besides the ones Store writes.
  Exec("update " + C().table + " set advisor = 'النظام'");
  Open(C().form);
  const auto before = Row("select * from " + C().table + " where " + C().id + " = 1");
  Click(Form().NewRec);
  // NewRec must empty every declared box of the form, not only the date and quantity boxes.
  for (const auto& decl : Form().Boxes().Decls()) {
    EXPECT_EQ(Shown(decl.control), "") << decl.control;
  }
  EXPECT_EQ(Row("select * from " + C().table + " where " + C().id + " = 1"), before);
  Click(Form().Next);  // still on the first row
  EXPECT_EQ(Shown(C().qtyBox), "2");
}

TEST_P(FamilyTest, ARefusedWriteTellsTheUserAndLeavesNoRow) {
  // The trigger aborts every insert on the table, so Save meets a database error. Only the
  // message's prefix is checked, because the rest carries the database's own error text.
  Exec("create trigger refuse before insert on " + C().table +
       " begin select raise(abort, 'injected'); end");
  Open(C().form);
  Enter("01/01/2024", "1");
  Click(Form().Save);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text.rfind("تعذر تنفيذ العملية على قاعدة البيانات: ", 0), 0u)
      << dialogs_.Shown()[0].text;
  // The refused insert leaves the table empty.
  EXPECT_EQ(Count(C().table), 0);
}

TEST_P(FamilyTest, ATableThatCannotBeReadIsReportedAndTheFormStaysUsable) {
  // After the rename the form's opening read fails; it must report this once and keep working.
  Exec("alter table " + C().table + " rename to gone");
  Open(C().form);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text.rfind("تعذر تنفيذ العملية على قاعدة البيانات: ", 0), 0u)
      << dialogs_.Shown()[0].text;
  for (forms::CommandButton* b : {Form().First, Form().Last, Form().Next, Form().Previous}) {
    Click(b);
  }
  // Moving through the missing rows adds no second dialog, and Quit still unloads the form.
  EXPECT_EQ(dialogs_.Shown().size(), 1u);
  Click(Form().Quit);
  EXPECT_FALSE(Form().Loaded());
}

TEST_P(FamilyTest, QuitClosesTheForm) {
  Open(C().form);
  Click(Form().Quit);
  EXPECT_FALSE(Form().isVisible());
  EXPECT_FALSE(Form().Loaded());
}

TEST_P(FamilyTest, AClickThatLeavesARefusedBoxDoesNothingMore) {
  Open(C().form);
  TypeInto(C().dateBox, "01/01/2024");
  TypeInto(C().qtyBox, "12 لتر");
  // Clicking Save first takes the focus from the quantity box, so its leave check runs before the
  // click.
  Click(Form().Save);
  if (C().qtyMessage.empty()) {
    // The fertilization form tests nothing: the save goes on with the number of the text.
    EXPECT_EQ(Number("select " + C().qtyColumn + " from " + C().table), 12);
    return;
  }
  // The quantity was refused and emptied: the click that left it saves nothing.
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{C().qtyMessage});
  EXPECT_EQ(Count(C().table), 0);
  // The next click is an action of its own.
  Click(Form().Save);
  // The refused box was emptied, so this save stores a row with an empty quantity.
  EXPECT_EQ(Count(C().table), 1);

  // A box refused when left by the keyboard stops no later click.
  Click(Form().NewRec);
  TypeInto(C().dateBox, "02/01/2024");
  TypeInto(C().qtyBox, "x");
  // Tab leaves the quantity box by the keyboard. The refusal that follows must not block the save
  // once a valid quantity has been typed.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Settle();
  ASSERT_EQ(dialogs_.Texts().back(), C().qtyMessage);
  TypeInto(C().qtyBox, "5");
  Click(Form().Save);
  EXPECT_EQ(Count(C().table), 2);
}

TEST_P(FamilyTest, UpdateStoresNoDateThatSaveRefuses) {
  Store(1, "01/01/2024", 1);
  // This row has the same id and date as farm 1's row, so an update keyed by id alone would show
  // up as a change here.
  Store(1, "01/01/2024", 1, 2);  // another farm, same id and date
  Open(C().form);
  // The text ends in "fid = ", so appending 1 or 2 picks the farm's row.
  const std::string row = "select * from " + C().table + " where " + C().id + " = 1 and fid = ";
  const auto before = Row(row + "1");
  const auto otherFarm = Row(row + "2");
  // A text that is no date, left by the keyboard: the checking forms empty the box.
  TypeInto(C().dateBox, "الاسبوع القادم");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Settle();
  // The non-checking form keeps the text; the checking forms empty the box.
  EXPECT_EQ(Shown(C().dateBox), C().dateMessage.empty() ? "الاسبوع القادم" : "");
  dialogs_.Clear();
  Click(Form().Update);
  // Update refuses the missing or wrong date with the same text that Save uses, and neither farm's
  // row changes.
  const std::string message = C().dateMessage.empty() ? "التاريخ غير صحيح" : C().dateMessage;
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  ExpectNotice(dialogs_.Shown()[0], {message, "error", kError});
  EXPECT_EQ(Row(row + "1"), before);
  EXPECT_EQ(Row(row + "2"), otherFarm);
}

TEST_P(FamilyTest, LeavingAWrongDateForTheQuantityBoxShowsOneMessage) {
  Open(C().form);
  TypeInto(C().dateBox, "31/02/2024");
  // The click into the quantity box leaves the date; the date's message then takes the focus
  // from the quantity box, which is no leaving of it.
  Activate();
  QTest::mouseClick(Box(C().qtyBox), Qt::LeftButton);
  Settle();
  // The second round lets the date message close and the window regain activation, so the focus
  // check sees where the focus finally rests.
  Activate();
  Settle();
  if (C().dateMessage.empty()) {
    EXPECT_TRUE(dialogs_.Shown().empty());
  } else {
    EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{C().dateMessage});
    // The refused date is emptied, and the single message shows that the quantity box ran no check
    // of its own.
    EXPECT_EQ(Shown(C().dateBox), "");
  }
  EXPECT_TRUE(Box(C().qtyBox)->hasFocus()) << "the focus is back where the user went";
}

TEST_P(FamilyTest, AQuantityBeyondTheRangeOfANumberIsNeverStored) {
  Store(1, "01/01/2024", 1);
  Open(C().form);
  const std::string quantity = "select " + C().qtyColumn + " from " + C().table;
  // Forms without a quantity message of their own are expected to use the common text.
  const std::string message = C().qtyMessage.empty() ? "الكميه غير صحيح" : C().qtyMessage;
  // Update would change row 1 and Save would add a row; each must be refused, and SCOPED_TRACE
  // names the action that failed.
  for (forms::CommandButton* action : {Form().Update, Form().Save}) {
    SCOPED_TRACE(action->objectName().toStdString());
    dialogs_.Clear();
    TypeInto(C().dateBox, "02/01/2024");
    // 1e309 is beyond the largest double, about 1.8e308.
    TypeInto(C().qtyBox, "1e309");
    Click(action);
    ASSERT_FALSE(dialogs_.Shown().empty());
    ExpectNotice(dialogs_.Shown().back(), {message, "error", kError});
    EXPECT_EQ(Count(C().table), 1);
    // Row 1 still holds quantity 1, and the count stays at one.
    EXPECT_EQ(Number(quantity), 1);
  }
}

TEST_P(FamilyTest, LabelsStandAgainstTheRightEdgeOfTheirPlace) {
  Open(C().form);
  for (const auto& decl : Form().Boxes().Decls()) {
    const forms::Label* label = Form().Boxes().LabelOf(decl.control);
    // visualAlignment turns AlignLeft into right in a right-to-left label. itemTextRect then gives
    // where the text is drawn inside the contents rect, whose right edge the text must reach to
    // within one pixel.
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const QRect text = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                    static_cast<int>(align), true, label->text());
    EXPECT_GE(text.right(), label->contentsRect().right() - 1) << decl.control;
  }
}

// Each test is named by the form, for example Forms/FamilyTest.QuitClosesTheForm/frmIrr.
INSTANTIATE_TEST_SUITE_P(Forms, FamilyTest, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.form; });

}  // namespace
