// A form's boxes declared once: built with their labels, bound, cleared and written from the
// declaration.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <stdexcept>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/bound_boxes.h"
#include "platform/forms/datasource.h"
#include "platform/forms/form.h"
#include "tests/support/test_db.h"

namespace {

using forms::BoxDecl;
using forms::BoxKind;
using forms::Store;

// Four declarations covering each case the tests need: a list with its items and a label, a
// labelled text box declared with Store::Number, a text box with no label, and a text box whose
// column name is empty.
std::vector<BoxDecl> SoilBoxes() {
  return {
      {"texture",
       "texture",
       BoxKind::List,
       {"رملية", "طينية"},
       "L1",
       "القوام",
       {0, 0, 900, 300},
       {1000, 0, 900, 300}},
      {"ph",
       "ph",
       BoxKind::Text,
       {},
       "L2",
       "درجة الحموضة",
       {0, 400, 900, 300},
       {1000, 400, 900, 300},
       Store::Number},
      {"ec", "ec", BoxKind::Text, {}, "", "", {0, 800, 900, 300}, {}},
      {"note", "", BoxKind::Text, {}, "", "", {0, 1200, 900, 300}, {}},
  };
}

// Members are built in declaration order, so the form exists before the source and the boxes that
// use it; the constructor builds the widgets onto the form and only then binds them to the source.
struct Fixture {
  std::shared_ptr<db::Database> db = db::Database::Open(MakeTestDatabase());
  forms::Form form;
  forms::DataSource source{&form};
  forms::BoundBoxes boxes{SoilBoxes()};
  Fixture() {
    boxes.Build(&form, forms::Style{}, forms::Style{});
    source.SetDatabase(db);
    boxes.BindTo(source);
  }
};

// Each box must be a child of the form under its declared name, and must be the very widget the
// accessors hand back. Which accessor applies depends on the kind, and a declaration with no label
// name gets no label at all.
TEST(BoundBoxes, EveryDeclaredBoxIsBuiltWithItsLabelAsBuddy) {
  Fixture f;
  for (const BoxDecl& decl : f.boxes.Decls()) {
    QWidget* box = f.form.findChild<QWidget*>(QString::fromStdString(decl.control));
    ASSERT_NE(box, nullptr) << decl.control;
    EXPECT_EQ(box, f.boxes.Widget(decl.control));
    if (decl.kind == BoxKind::List) {
      EXPECT_EQ(f.boxes.ListOf(decl.control), box);
    } else {
      EXPECT_EQ(f.boxes.TextBoxOf(decl.control), box);
    }
    if (decl.labelName.empty()) {
      EXPECT_EQ(f.boxes.LabelOf(decl.control), nullptr);
      continue;
    }
    forms::Label* label = f.boxes.LabelOf(decl.control);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName().toStdString(), decl.labelName);
    EXPECT_EQ(label->Caption(), decl.label);
    EXPECT_EQ(label->buddy(), box);
  }
  // The list holds its declared items in order, so index 1 is the second one, and nothing is
  // chosen until a row or a caller sets it.
  forms::ComboBox* texture = f.boxes.ListOf("texture");
  ASSERT_EQ(texture->ListCount(), 2);
  EXPECT_EQ(texture->List(1), "طينية");
  EXPECT_EQ(texture->Text(), "");
}

// Text set on note before the requery survives it, while the three boxes with columns take the
// row's values; the stored 2 in ec shows as "2".
TEST(BoundBoxes, BoundBoxesShowTheRowAndClearEmptiesEveryBox) {
  Fixture f;
  f.db->Execute(
      "insert into soil_table (gid, did, fid, texture, ph, ec) "
      "values (1, 1, 1, 'طينية', 7.5, 2)");
  f.boxes.SetText("note", "ملاحظة");
  f.source.Requery("select * from soil_table where fid = 1");
  EXPECT_EQ(f.boxes.Text("texture"), "طينية");
  EXPECT_EQ(f.boxes.Text("ph"), "7.5");
  EXPECT_EQ(f.boxes.Text("ec"), "2");
  EXPECT_EQ(f.boxes.Text("note"), "ملاحظة");  // no column backs it
  f.boxes.Clear();
  for (const BoxDecl& decl : f.boxes.Decls()) EXPECT_EQ(f.boxes.Text(decl.control), "");
}

// The recordset stands on a new row whose gid, did and fid the test fills itself. Write then
// copies only the boxes the filter accepts, and ph, declared as a number, turns the text "6.5abc"
// into 6.5.
TEST(BoundBoxes, WriteHandsEachChosenBoxToItsColumn) {
  Fixture f;
  f.boxes.SetText("texture", "رملية");
  f.boxes.SetText("ph", "6.5abc");
  f.boxes.SetText("ec", "3");
  f.boxes.SetText("note", "x");
  auto rs = f.db->OpenRecordset("soil_table");
  rs->AddNew();
  rs->SetField("gid", 1.0);
  rs->SetField("did", 1.0);
  rs->SetField("fid", 1.0);
  f.boxes.Write(*rs, [](const BoxDecl& decl) { return decl.control != "ec"; });
  rs->Update();
  auto row = f.db->OpenRecordset("select texture, ph, ec from soil_table");
  EXPECT_EQ(row->Field("texture").AsText(), "رملية");
  EXPECT_EQ(row->Field("ph").AsNumber(), 6.5);  // stored as its number
  EXPECT_TRUE(row->Field("ec").IsNull());       // left out by the filter
}

// Names are matched exactly, case included, and asking a box of one kind for another kind's widget
// throws too; the index in the message tells which call failed to throw.
TEST(BoundBoxes, ABoxNamedWrongFailsLoudly) {
  Fixture f;
  const std::function<void()> wrong[] = {
      [&f] { f.boxes.TextBoxOf("Texture"); },  // no box of that name
      [&f] { f.boxes.ListOf("phh"); },
      [&f] { f.boxes.LabelOf(""); },
      [&f] { f.boxes.Text("notes"); },
      [&f] { f.boxes.SetText("eC", "1"); },
      [&f] { f.boxes.TextBoxOf("texture"); },  // a list, no text box
      [&f] { f.boxes.ListOf("ph"); },          // a text box, no list
      [&f] { f.boxes.MemoOf("note"); },
  };
  for (std::size_t i = 0; i < std::size(wrong); ++i) {
    EXPECT_THROW(wrong[i](), std::logic_error) << i;
  }
}

// Keep ties a pointer to the declaration, and Build fills it with the widget made for it, so the
// caller's variables end up equal to what the accessors return.
TEST(BoundBoxes, TheFormsMembersKeepTheBuiltBoxesAndLabels) {
  forms::Form form;
  forms::ComboBox* texture = nullptr;
  forms::TextBox* ph = nullptr;
  forms::Label* phLabel = nullptr;
  std::vector<BoxDecl> decls = SoilBoxes();
  forms::BoundBoxes boxes({std::move(decls[0]).Keep(texture), std::move(decls[1]).Keep(ph, phLabel),
                           decls[2]});
  boxes.Build(&form, forms::Style{}, forms::Style{});
  EXPECT_EQ(texture, boxes.ListOf("texture"));
  EXPECT_EQ(ph, boxes.TextBoxOf("ph"));
  EXPECT_EQ(phLabel, boxes.LabelOf("ph"));
  // A member of another kind than the box's is refused when declared.
  forms::TextBox* notAList = nullptr;
  // The mismatch is caught in Keep itself, before any Build.
  EXPECT_THROW(std::move(SoilBoxes()[0]).Keep(notAList), std::logic_error);
}

// With no Build there are no widgets, and Write and Clear throw instead of treating the boxes as
// empty.
TEST(BoundBoxes, BoxesNotBuiltAreNeverWrittenAsEmpty) {
  forms::BoundBoxes boxes(SoilBoxes());
  auto db = db::Database::Open(MakeTestDatabase());
  auto rs = db->OpenRecordset("soil_table");
  rs->AddNew();
  EXPECT_THROW(boxes.Write(*rs), std::logic_error);
  EXPECT_THROW(boxes.Clear(), std::logic_error);
}

}  // namespace
