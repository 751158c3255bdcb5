// The soil and water form as the user meets it: opened from the start form for the chosen
// farm, its title, boxes, labels, texture entries and buttons, and the farm's stored rows.
#include <QAbstractButton>
#include <QTimer>

#include "tests/farmdb/sitedata/frmSW_fixture.h"

namespace {

using guitest::SoilWaterTest;

// The expected heading has a fixed prefix followed by the name of the farm that Open() selects.
// The doubled spaces are part of the expected text, so the comparison must match them exactly.
TEST_F(SoilWaterTest, ShowsTheFarmsNameTheNineBoxesWithTheirLabelsAndTheButtons) {
  Open();
  EXPECT_EQ(sw_->windowTitle().toStdString(), "بيانات التربة و المياه");
  EXPECT_EQ(sw_->Label1->Caption(), " بيانات التربة و المياه لمزرعة  مزرعة الصوب");

  // Pairs each of the nine entry boxes with the caption that its buddy label must carry. The test
  // name counts these nine.
  const std::pair<QWidget*, const char*> labelled[] = {
      {sw_->texture, "قوام التربة"},
      {sw_->ph, "حموضة التربة"},
      {sw_->ec, "ملوحة التربة"},
      {sw_->water_table_level, "مستوى  الماء الارضى"},
      {sw_->eciw, "ملوحة مياه الري"},
      {sw_->fc, "السعة الحقلية"},
      {sw_->pwp, "نقطة الذبول"},
      {sw_->sp, "درجة تشبع التربة"},
      {sw_->sbd, "الكثافة الظاهرية للتربة"},
  };
  for (const auto& [box, caption] : labelled) {
    EXPECT_TRUE(box->isVisible()) << caption;
    bool found = false;
    // Labels are matched by buddy rather than by object name, so a renamed label still passes. If
    // two labels point at the same box, each of them must carry the caption.
    for (auto* label : sw_->findChildren<forms::Label*>()) {
      if (label->buddy() == box) {
        EXPECT_EQ(label->Caption(), caption);
        found = true;
      }
    }
    EXPECT_TRUE(found) << "no label names " << caption;
    // Every one of the nine boxes must lay out right to left. A box that inherits left-to-right
    // fails here, even if its label is correct.
    EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
  }
  // Looks a label up by object name. An absent label returns the text "missing", so the comparison
  // fails with a readable value instead of dereferencing null.
  auto caption = [&](const char* name) {
    auto* label = sw_->findChild<forms::Label*>(name);
    return label ? label->Caption() : std::string("missing");
  };
  EXPECT_EQ(caption("lbl_ec_note"), "(مستخلص عجينة التربة المشبعة)");
  EXPECT_EQ(caption("unit_ec"), "ميليموز");
  EXPECT_EQ(caption("unit_eciw"), "ميليموز");
  EXPECT_EQ(caption("unit_water_table_level"), "متر");
  for (const char* unit : {"unit_fc", "unit_pwp", "unit_sp"}) EXPECT_EQ(caption(unit), "%");

  const std::vector<std::string> textures = {
      "طينية",       "طميية طينية",       "رملية",       "رملية طينية طميية", "طميية رملية",
      "طينية سلتية", "طميية طينية سلتية", "طميية سلتية", "رملية طينية"};
  // The ASSERT stops the test when the count differs, so the index loop below never reads past the
  // texture list.
  ASSERT_EQ(sw_->texture->ListCount(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(sw_->texture->List(i), textures[i]);
  // The texture combo must stay editable, so a value that is not in the list can still be typed
  // in.
  EXPECT_TRUE(sw_->texture->isEditable());

  EXPECT_EQ(sw_->Save->text().toStdString(), "حفظ");
  EXPECT_EQ(sw_->Update->text().toStdString(), "تعديل");
  EXPECT_EQ(sw_->Delete->text().toStdString(), "الغاء");
  EXPECT_EQ(sw_->Quit->text().toStdString(), "خروج");
  EXPECT_TRUE(sw_->Save->isVisible());
  EXPECT_TRUE(sw_->Update->isVisible());
  EXPECT_TRUE(sw_->Quit->isVisible());
  // The delete button exists on the form but must be hidden when the form opens. The other three
  // buttons must be visible.
  EXPECT_FALSE(sw_->Delete->isVisible());
  // Opening the form must raise no message box, not even one from the field checks.
  EXPECT_TRUE(dialogs_.Shown().empty());
}

TEST_F(SoilWaterTest, ShowsTheFarmsStoredRowsAndNoOtherFarms) {
  // Farm 2's rows are inserted first, and the expectations below match the fid 1 rows. So the form
  // must pick rows by the opened farm's fid, not take the first stored row.
  Exec(
      "insert into soil_table (gid, did, fid, texture, ph, ec, water_table_level, fc, pwp, sp, "
      "sbd) values (10, 100, 2, 'رملية', 8, 2, 3, 30, 10, 40, 1.1)");
  Exec("insert into water_table (gid, did, fid, eciw) values (10, 100, 2, 2.5)");
  // This insert leaves out sp and sbd, so those two boxes must come up empty. The
  // water_table_level of -1 checks that a negative value is shown as stored.
  Exec(
      "insert into soil_table (gid, did, fid, texture, ph, ec, water_table_level, fc, pwp) "
      "values (10, 100, 1, 'طينية سلتية', 7.5, 0.3, -1, 25, 12)");
  Exec("insert into water_table (gid, did, fid, eciw) values (10, 100, 1, 0.8)");
  Open();
  // Stored numbers come back in their shortest form. For example, 7.5 stays "7.5" and 25 shows as
  // "25", not "25.0".
  EXPECT_EQ(sw_->texture->Text(), "طينية سلتية");
  EXPECT_EQ(sw_->ph->Text(), "7.5");
  EXPECT_EQ(sw_->ec->Text(), "0.3");
  EXPECT_EQ(sw_->water_table_level->Text(), "-1");
  EXPECT_EQ(sw_->fc->Text(), "25");
  EXPECT_EQ(sw_->pwp->Text(), "12");
  EXPECT_EQ(sw_->sp->Text(), "");
  EXPECT_EQ(sw_->sbd->Text(), "");
  EXPECT_EQ(sw_->eciw->Text(), "0.8");
  EXPECT_TRUE(dialogs_.Shown().empty()) << "stored numbers pass the typing checks";
}

// Only farm 2 has a soil row, so the opened farm has none. Every box must stay empty, including
// texture, which must not fall back to the list's first entry.
TEST_F(SoilWaterTest, AFarmWithoutRowsShowsEmptyBoxes) {
  Exec("insert into soil_table (gid, did, fid, texture, ph) values (10, 100, 2, 'رملية', 8)");
  Open();
  for (QWidget* box : std::initializer_list<QWidget*>{sw_->ph, sw_->ec, sw_->eciw, sw_->fc}) {
    // qobject_cast returns null for a widget that is not a QLineEdit, so all four boxes here must
    // be line edits.
    EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text().toStdString(), "");
  }
  EXPECT_EQ(sw_->texture->Text(), "");
}

TEST_F(SoilWaterTest, QuitClosesTheForm) {
  Open();
  Click(sw_->Quit);
  // Quit must both unload the form and hide it. Checking only visibility would pass a form that is
  // merely hidden.
  EXPECT_FALSE(sw_->Loaded());
  EXPECT_FALSE(sw_->isVisible());
}

// ---- The start form's opener ----------------------------------------------------------------

using guitest::StartFormTest;

// Chooses sector, governorate and centre but no farm, then presses a2. The error must appear
// instead of the form.
TEST_F(StartFormTest, SoilAndWaterButtonWithoutAFarmShowsTheError) {
  Pick(form_->SecCombo, "القطاع الأول");
  Pick(form_->GovCombo, "المحافظة أ");
  Pick(form_->DirCombo, "مركز أ1");
  QTest::mouseClick(form_->a2, Qt::LeftButton);
  // Settle lets queued events run, so the error box is recorded before the checks.
  Settle();
  // Exactly one dialog means only the error was shown; the soil and water form never opened.
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[0].text, "من فضلك ادخل بيانات المزرعة ثم احفظها او اختار مزرعة اولا");
}

TEST_F(StartFormTest, SoilAndWaterButtonShowsTheFormModallyForTheChosenFarm) {
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الحقل");
  // While the form is up it is the modal window: the start form takes no input.
  std::string title;
  // The zero timer is queued before the click. It fires inside the event loop that runs while the
  // form is modal, because mouseClick returns only after the form closes. If the form were not
  // modal, activeModalWidget would not be a frmSW, title would stay empty, and the check on the
  // heading fails.
  QTimer::singleShot(0, [&] {
    if (auto* sw = qobject_cast<farmdb::frmSW*>(QApplication::activeModalWidget())) {
      title = sw->Label1->Caption();
    }
  });
  // The answerer then finds the form up and closes it with its close button.
  QTest::mouseClick(form_->a2, Qt::LeftButton);
  Settle();
  EXPECT_EQ(title, " بيانات التربة و المياه لمزرعة  مزرعة الحقل");
  // The answerer records the form itself as the one dialog, with its title and visible buttons.
  // The hidden delete button is not listed.
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, "بيانات التربة و المياه");
  EXPECT_EQ(dialogs_.Shown()[0].buttons, (std::vector<std::string>{"حفظ", "تعديل", "خروج"}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Once closed, the form must not linger as a child of the start form.
  auto* sw = form_->findChild<farmdb::frmSW*>();
  EXPECT_EQ(sw, nullptr) << "the form is gone once closed";
}

}  // namespace
