#pragma once
// What the editable lists of a form share. An entry chosen in the opened list, by the mouse or
// by keys while the list is open, is the only pick: typing, leaving the list, Enter in its
// text, the mouse wheel and the arrow keys on the closed list choose nothing. The text shows
// from its start, aligned to the right whatever its direction.
#include <QComboBox>

namespace forms {

class PickList : public QComboBox {
  Q_OBJECT
 public:
  explicit PickList(QWidget* parent = nullptr);

  void showPopup() override;

 signals:
  // The user picked an entry in the opened list; changed tells whether the shown text is
  // another than before the pick.
  void Picked(bool changed);
  // The user typed into the list's text.
  void Typed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  // Shows the text from its start.
  void ShowFromStart();

 private slots:
  void ItemPicked();

 private:
  // Ties the opened list's picks to ItemPicked, once, when the list first opens.
  void ConnectPicks();

  QString shownBeforePick_;
  bool picksConnected_ = false;
};

}  // namespace forms
