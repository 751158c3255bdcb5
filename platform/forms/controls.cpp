#include "platform/forms/controls.h"

#include <QDate>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <utility>

#include "platform/forms/accessibility.h"
#include "platform/forms/arabic_locale.h"

namespace forms {

namespace {

// Names the calendar and the parts of it a user reaches: the toolkit leaves the month's arrows,
// the year's box and the table of days without a name (the month and year buttons are named
// by what they show).
void NameCalendarParts(QCalendarWidget* calendar) {
  calendar->setAccessibleName(QStringLiteral("التقويم"));
  const std::pair<const char*, const char*> parts[] = {
      {"qt_calendar_prevmonth", "الشهر السابق"},  {"qt_calendar_nextmonth", "الشهر التالي"},
      {"qt_calendar_yearedit", "السنة"},          {"qt_spinbox_lineedit", "السنة"},
      {"qt_calendar_calendarview", "أيام الشهر"},
  };
  for (const auto& [part, name] : parts) {
    if (auto* control = calendar->findChild<QWidget*>(QLatin1String(part))) {
      NameByLabel(control, QString::fromUtf8(name));
    }
  }
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void Label::SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

std::string Label::Caption() const { return text().toStdString(); }

void Label::SetColors(const QColor& fore, const QColor& back) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, fore);
  p.setColor(QPalette::Window, back);
  setPalette(p);
}

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !event->isAutoRepeat() &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void CommandButton::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  setAccessibleName(text());
}

void CommandButton::SetBackColor(const QColor& back) {
  setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; "
                               "border: 1px solid #8a7a6a; border-radius: 2px; }"
                               "QPushButton:pressed { background-color: %2; }"
                               "QPushButton:focus { border: 2px solid #404040; }")
                    .arg(back.name(), back.darker(115).name()));
}

Frame::Frame(QWidget* parent) : QGroupBox(parent) {}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }

Calendar::Calendar(QWidget* parent) : QCalendarWidget(parent) {
  // Arabic month and day names whatever the system's locale; the week starts on Saturday, and
  // each day's heading is its one letter, as Arabic calendars narrow enough for a form show it.
  setLocale(ArabicLocale());
  setFirstDayOfWeek(Qt::Saturday);
  setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  // The weekend in red is Egypt's, Friday and Saturday.
  const QList<Qt::DayOfWeek> workdays = QLocale(QLocale::Arabic, QLocale::Egypt).weekdays();
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
    const auto weekday = static_cast<Qt::DayOfWeek>(day);
    QTextCharFormat shown = weekdayTextFormat(weekday);
    shown.setForeground(workdays.contains(weekday) ? palette().brush(QPalette::Text)
                                                   : QBrush(Qt::red));
    setWeekdayTextFormat(weekday, shown);
  }
  setGridVisible(true);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  NameCalendarParts(this);
  connect(this, &QCalendarWidget::clicked, this, [this](QDate) { emit Click(); });
  connect(this, &QCalendarWidget::activated, this, [this](QDate) { emit Click(); });
}

rt::Date Calendar::Value() const {
  const QDate d = selectedDate();
  return rt::Date{d.year(), d.month(), d.day()};
}

void Calendar::SetValue(const rt::Date& date) {
  setSelectedDate(QDate(date.year, date.month, date.day));
}

}  // namespace forms
