#pragma once
// The plain controls of a form: labels, command buttons, frames, pictures and the calendar.
#include <QCalendarWidget>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <optional>
#include <string>

#include "platform/runtime/date.h"

namespace forms {

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // Text and background colours.
  void SetColors(const QColor& fore, const QColor& back);
};

// A button: a click, Space or Enter while it has the focus presses it. It is never a window's
// default button: Enter elsewhere on the form presses nothing.
class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr);
  void SetCaption(const std::string& caption);
  void SetBackColor(const QColor& back);
 signals:
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class Frame : public QGroupBox {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr);
};

// A picture drawn by the program (icons of the message dialog).
class PictureBox : public QLabel {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
};

class Calendar : public QCalendarWidget {
  Q_OBJECT
 public:
  explicit Calendar(QWidget* parent = nullptr);
  rt::Date Value() const;
  void SetValue(const rt::Date& date);
 signals:
  // The user clicked a day.
  void Click();
};

// Colours as the forms give them: red, green, blue.
inline QColor Rgb(int red, int green, int blue) { return QColor(red, green, blue); }

}  // namespace forms
