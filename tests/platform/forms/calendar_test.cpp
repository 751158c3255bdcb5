// The calendar speaks Arabic whatever the system's locale.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLocale>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include "platform/forms/controls.h"

namespace {

const char* const kMonths[] = {"يناير", "فبراير", "مارس",  "أبريل",  "مايو",   "يونيو",
                               "يوليو", "أغسطس",  "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر"};

class CalendarTest : public ::testing::TestWithParam<QLocale::Language> {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(CalendarTest, ShowsArabicMonthAndDayNamesWithTheDigitsOfTheBoxes) {
  forms::Calendar calendar;
  calendar.SetValue(rt::Date{2024, 3, 15});
  // The month button and the menu of months it opens.
  auto* month = calendar.findChild<QToolButton*>("qt_calendar_monthbutton");
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->text().toStdString(), "مارس");
  ASSERT_NE(month->menu(), nullptr);
  std::vector<std::string> months;
  for (QAction* item : month->menu()->actions()) months.push_back(item->text().toStdString());
  EXPECT_EQ(months, std::vector<std::string>(std::begin(kMonths), std::end(kMonths)));
  auto* year = calendar.findChild<QToolButton*>("qt_calendar_yearbutton");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->text().toStdString(), "2024");

  // The day headings, from Saturday, and the days.
  auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
  ASSERT_NE(days, nullptr);
  const QAbstractItemModel* model = days->model();
  std::vector<std::string> headings;
  for (int column = 0; column < model->columnCount(); ++column) {
    headings.push_back(model->index(0, column).data().toString().toStdString());
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"س", "ح", "ن", "ث", "ر", "خ", "ج"}));
  bool fifteenth = false;
  for (int row = 1; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      fifteenth |= model->index(row, column).data().toString() == QLatin1String("15");
    }
  }
  EXPECT_TRUE(fifteenth) << "days are written in the boxes' digits";
}

INSTANTIATE_TEST_SUITE_P(SystemLocales, CalendarTest,
                         ::testing::Values(QLocale::C, QLocale::German, QLocale::English));

}  // namespace
