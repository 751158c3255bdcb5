/*
 * Opens a QComboBox's list and picks an entry with the mouse or with the keyboard, as a user
 * would. Each opening or closing is waited for up to a second. Entries are found by their exact
 * text. The Pick functions return false when the entry is missing or the list did not open;
 * otherwise they return whether the list closed.
 */
#include "tests/support_gui/lists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace guitest {
namespace {

QPoint ButtonCentre(QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = list->isEditable();
  // The option is filled as the list paints itself, so the style's arrow rectangle matches the
  // button that is drawn.
  option.subControls = QStyle::SC_All;
  // The style gives the button where it is drawn (at the left of a right-to-left list).
  return list->style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list)
      .center();
}

bool WaitOpen(QComboBox* list, bool open) {
  // qWaitFor processes events while it polls and gives false after 1000 ms.
  return QTest::qWaitFor([&] { return list->view()->isVisible() == open; }, 1000);
}

}  // namespace

void OpenList(QComboBox* list) {
  QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, ButtonCentre(list));
  // The result is not returned; callers check whether the view is visible.
  WaitOpen(list, true);
}

bool PickWithMouse(QComboBox* list, const std::string& entry) {
  const int at = list->findText(QString::fromStdString(entry), Qt::MatchExactly);
  if (at < 0) return false;
  OpenList(list);
  QAbstractItemView* view = list->view();
  if (!view->isVisible()) return false;
  // The index uses the list's model column and root index, so a list that shows a column other
  // than the first still gets the right entry.
  const QModelIndex index = view->model()->index(at, list->modelColumn(), view->rootIndex());
  view->scrollTo(index);
  const QPoint where = view->visualRect(index).center();
  // The pointer travels from the button over the opened list to the entry, then clicks it.
  QTest::mouseMove(view->viewport(), QPoint(view->viewport()->width() - 2, 2));
  QTest::mouseMove(view->viewport(), where);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
  return WaitOpen(list, false);
}

bool PickWithKeys(QComboBox* list, const std::string& entry) {
  const int at = list->findText(QString::fromStdString(entry), Qt::MatchExactly);
  if (at < 0) return false;
  // The focus comes first so that F4 reaches the list.
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_F4);
  WaitOpen(list, true);
  QAbstractItemView* view = list->view();
  if (!view->isVisible()) return false;
  QTest::keyClick(view, Qt::Key_Home);
  // Home selects the first entry, then Down is pressed at times. For the entry at index 2, that is
  // Home, Down, Down, Return.
  for (int i = 0; i < at; ++i) QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  return WaitOpen(list, false);
}

void CloseList(QComboBox* list) {
  // Escape closes the list without changing its current entry.
  QTest::keyClick(list->view(), Qt::Key_Escape);
  WaitOpen(list, false);
}

}  // namespace guitest
