// Laying out the farm boxes by type and irrigation method, and entering the planting date.
#include <QTableView>
#include <QTest>

#include "platform/forms/twips.h"
#include "tests/support_gui/start_form.h"

namespace {

using guitest::StartFormTest;

// Adds two readers of the start form's state to the start-form fixture: whether a box would be
// shown, and the entries of the irrigation list.
class LayoutTest : public StartFormTest {
 protected:
  // Uses isVisibleTo(form) rather than isVisible, so a box counts as shown when the form would
  // show it, even while the form's own window is not on screen.
  bool Shown(QWidget* w) { return w->isVisibleTo(form_.get()); }
  // Reads the list entry by entry through ListCount and List, so the result keeps the list's
  // order; an empty list gives an empty vector.
  std::vector<std::string> IrrigationEntries() {
    std::vector<std::string> entries;
    for (int i = 0; i < form_->irrigation_method->ListCount(); ++i) {
      entries.push_back(form_->irrigation_method->List(i));
    }
    return entries;
  }
};

// The spacings and a flooding method are set before the type is picked, so the test sees the
// greenhouse choice narrow the list to drip, clear the method, hide t_dist and r_dist while
// keeping 30 and 80, and switch the unit captions to per greenhouse.
TEST_F(LayoutTest, GreenhouseOffersDripOnlyAndKeepsTheHiddenSpacings) {
  form_->t_dist->SetText("30");
  form_->r_dist->SetText("80");
  form_->irrigation_method->SetText("غمر");
  Pick(form_->type1, "صوب");
  EXPECT_EQ(IrrigationEntries(), std::vector<std::string>{"تنقيط"});
  EXPECT_EQ(form_->irrigation_method->Text(), "");
  for (QWidget* w :
       std::initializer_list<QWidget*>{form_->equipment, form_->plastic_age, form_->tunnel_painting,
                                       form_->nt, form_->Label32}) {
    EXPECT_TRUE(Shown(w)) << w->objectName().toStdString();
  }
  EXPECT_FALSE(Shown(form_->t_dist));
  EXPECT_FALSE(Shown(form_->r_dist));
  EXPECT_EQ(form_->t_dist->Text(), "30");
  EXPECT_EQ(form_->r_dist->Text(), "80");
  EXPECT_EQ(form_->Label30->Caption(), "(م2)");
  EXPECT_EQ(form_->Label31->Caption(), "(م3/صوبة)");
  EXPECT_EQ(form_->Label32->Caption(), "(صوبة)");
  EXPECT_EQ(form_->Label33->Caption(), "(للصوبة)");
}

// The counterpart of the greenhouse case: open field lists both methods and empties three
// greenhouse boxes, but only hides nt, whose 1200 is kept.
TEST_F(LayoutTest, OpenFieldEmptiesTheGreenhouseBoxesAndKeepsThePlants) {
  form_->equipment->SetText("نظام تدفئة");
  form_->plastic_age->SetText("2");
  form_->tunnel_painting->SetText("نعم");
  form_->nt->SetText("1200");
  Pick(form_->type1, "حقل مكشوف");
  EXPECT_EQ(IrrigationEntries(), (std::vector<std::string>{"تنقيط", "غمر"}));
  EXPECT_EQ(form_->equipment->Text(), "");
  EXPECT_EQ(form_->plastic_age->Text(), "");
  EXPECT_EQ(form_->tunnel_painting->Text(), "");
  EXPECT_FALSE(Shown(form_->nt));
  EXPECT_EQ(form_->nt->Text(), "1200");
  EXPECT_TRUE(Shown(form_->t_dist));
  EXPECT_EQ(form_->Label30->Caption(), "(فدان)");
  EXPECT_EQ(form_->Label31->Caption(), "(م3/فدان)");
  EXPECT_EQ(form_->Label33->Caption(), "(للفدان)");
}

// Drip boxes are filled under open field, then the method is switched to flooding and back to
// drip, so each switch is checked to empty the boxes of the method left and show those of the
// method picked.
TEST_F(LayoutTest, IrrigationMethodsEmptyTheOtherMethodsBoxes) {
  Pick(form_->type1, "حقل مكشوف");
  form_->number_of_dripper->SetText("9000");
  form_->rate_of_dripper_flow->SetText("4");
  form_->control_of_dripper->SetText("نعم");
  Pick(form_->irrigation_method, "غمر");
  EXPECT_EQ(form_->number_of_dripper->Text(), "");
  EXPECT_EQ(form_->rate_of_dripper_flow->Text(), "");
  EXPECT_EQ(form_->control_of_dripper->Text(), "");
  EXPECT_FALSE(Shown(form_->number_of_dripper));
  EXPECT_TRUE(Shown(form_->control_of_water));

  form_->user_suggested_interval->SetText("7");
  form_->control_of_water->SetText("لا");
  Pick(form_->irrigation_method, "تنقيط");
  EXPECT_EQ(form_->user_suggested_interval->Text(), "");
  EXPECT_EQ(form_->control_of_water->Text(), "");
  EXPECT_FALSE(Shown(form_->user_suggested_interval));
  EXPECT_TRUE(Shown(form_->rate_of_dripper_flow));
}

TEST_F(LayoutTest, WaterControlEnablesTheIntervalOnlyForNo) {
  Pick(form_->control_of_water, "نعم");
  EXPECT_FALSE(form_->user_suggested_interval->isEnabled());
  Pick(form_->control_of_water, "لا");
  EXPECT_TRUE(form_->user_suggested_interval->isEnabled());
}

// The field farm loads with its interval of 8 enabled and no drip or greenhouse boxes; once its
// control_of_water is set to نعم in the table, picking it again from the list clears and disables
// the interval.
TEST_F(LayoutTest, LoadedFloodingFarmShowsItsIntervalOnlyUnderWaterControlNo) {
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الحقل");
  EXPECT_EQ(form_->user_suggested_interval->Text(), "8");
  EXPECT_TRUE(form_->user_suggested_interval->isEnabled());
  EXPECT_FALSE(Shown(form_->number_of_dripper));
  EXPECT_FALSE(Shown(form_->nt));
  EXPECT_FALSE(Shown(form_->equipment));

  Exec("update farm_table set control_of_water = 'نعم' where fid = 2 and gid = 10");
  Pick(form_->FrmCombo, "مزرعة الحقل");
  EXPECT_EQ(form_->user_suggested_interval->Text(), "");
  EXPECT_FALSE(form_->user_suggested_interval->isEnabled());
}

// Loading a farm does not set Label33: it stays empty, while Label30 shows the greenhouse area
// unit and the drip boxes are shown.
TEST_F(LayoutTest, LoadedDripFarmLeavesTheDripperUnitAsTheLastChoiceSetIt) {
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب");
  EXPECT_EQ(form_->Label33->Caption(), "") << "no type or method was picked since the start";
  EXPECT_EQ(form_->Label30->Caption(), "(م2)");
  EXPECT_TRUE(Shown(form_->number_of_dripper));
  EXPECT_FALSE(Shown(form_->control_of_water));
}

// A typed date, the text the box must hold after it is left, and whether the error message must
// appear.
struct DateCase {
  std::string typed;
  std::string after;
  bool error;
};

// Year-first with slashes, a one-digit month, and dashes with a two-digit year all become
// dd/mm/yyyy; 31 February and a word are emptied with an error; an empty box stays empty with no
// message.
TEST_F(LayoutTest, LeavingTheDateBoxRewritesItDayFirstOrEmptiesIt) {
  const DateCase cases[] = {
      {"2003/05/20", "20/05/2003", false},
      {"20/5/2003", "20/05/2003", false},
      {"20-05-03", "20/05/2003", false},
      {"31/02/2003", "", true},
      {"غدا", "", true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    // The list is cleared each round so every case counts only its own dialogs, and one Ok is
    // queued to answer a possible error message.
    dialogs_.Clear();
    dialogs_.Queue(guitest::Answer::Ok);
    TypeInto(form_->plantation_date, c.typed);
    form_->Calendar1()->setVisible(false);
    LeaveTo(form_->area1);
    EXPECT_EQ(form_->plantation_date->Text(), c.after) << c.typed;
    if (c.error) {
      ASSERT_EQ(dialogs_.Shown().size(), 1u) << c.typed;
      EXPECT_EQ(dialogs_.Shown()[0].text, "تاريخ الزراعه غير صحيح ");
      EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
    } else {
      EXPECT_TRUE(dialogs_.Shown().empty()) << c.typed;
    }
  }
}

// A pick on the calendar writes the date year first, 2004/03/07, unlike the day-first text the box
// gets on leaving, and hides the calendar.
TEST_F(LayoutTest, TheCalendarOpensOnAClickAndWritesThePickYearFirst) {
  QTest::mouseClick(form_->plantation_date, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(Shown(form_->Calendar1()));
  // The calendar turned to March 2004, then a click on the day 7.
  form_->Calendar1()->SetValue(rt::Date{2004, 3, 7});
  // The day grid is found by its object name inside the calendar; the click lands at the centre of
  // the current cell, which SetValue has just moved to the 7th.
  auto* days = form_->Calendar1()->findChild<QTableView*>("qt_calendar_calendarview");
  ASSERT_NE(days, nullptr);
  const QPoint day7 = days->visualRect(days->currentIndex()).center();
  QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, day7);
  Settle();
  EXPECT_FALSE(Shown(form_->Calendar1()));
  EXPECT_EQ(form_->plantation_date->Text(), "2004/03/07");
}

TEST_F(LayoutTest, TheShownCalendarCoversNeitherTheDateBoxNorTheSelectionLists) {
  QTest::mouseClick(form_->plantation_date, Qt::LeftButton);
  Settle();
  const QRect calendar = form_->Calendar1()->geometry();
  EXPECT_TRUE(form_->rect().contains(calendar));
  for (QWidget* w :
       std::initializer_list<QWidget*>{form_->plantation_date, form_->Label7, form_->SecCombo,
                                       form_->GovCombo, form_->DirCombo, form_->FrmCombo}) {
    EXPECT_FALSE(calendar.intersects(w->geometry())) << w->objectName().toStdString();
  }
}

TEST_F(LayoutTest, TheCalendarOpensAtTheDateBoxRowOnItsLeftBelowTheMenuBar) {
  QTest::mouseClick(form_->plantation_date, Qt::LeftButton);
  Settle();
  const QRect calendar = form_->Calendar1()->geometry();
  // The calendar's top meets the date box's top and its right edge stays left of the box; its size
  // is 4215 by 3135 twips converted by TwipsRect.
  EXPECT_EQ(calendar.top(), form_->plantation_date->y());
  EXPECT_LT(calendar.right(), form_->plantation_date->x());
  EXPECT_EQ(calendar.size(), forms::TwipsRect(0, 0, 4215, 3135).size());
}

TEST_F(LayoutTest, EveryLabelShowsItsWholeCaptionWithinTheForm) {
  for (auto* label : form_->findChildren<forms::Label*>()) {
    // Only labels placed directly on the form with a caption are checked: wrapped ones must fit
    // their height at their width, the others must fit the caption's advance within their width.
    if (label->text().isEmpty() || label->parentWidget() != form_.get()) continue;
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_TRUE(form_->rect().contains(label->geometry()));
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
    } else {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
  }
}

}  // namespace
