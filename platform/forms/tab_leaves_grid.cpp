#include "platform/forms/tab_leaves_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>

namespace forms {

namespace {

// Whether the key moves the focus along the window's controls: Tab on, Shift+Tab back. With
// Ctrl or Alt it does not.
bool IsTab(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

// Lives as long as its grid. The cells' editors are made on the grid's viewport; the grid
// watches each from its making on and would take Tab for the next cell. This watch of an editor
// moves ahead of the grid's when the editor takes the focus, so that it sees the key first.
class TabLeavesGrid : public QObject {
 public:
  explicit TabLeavesGrid(QAbstractItemView& grid)
      : QObject(&grid), grid_(grid), viewport_(grid.viewport()) {
    grid_.setTabKeyNavigation(false);
    viewport_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == viewport_) {
      if (event->type() == QEvent::ChildAdded) {
        QObject* editor = static_cast<QChildEvent*>(event)->child();
        if (editor->isWidgetType()) editor->installEventFilter(this);
      }
      return false;
    }
    if (event->type() == QEvent::FocusIn) watched->installEventFilter(this);
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!IsTab(key)) return false;
    // The editor loses the focus to its grid and closes, its text stored as on any way out.
    const bool back = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
    grid_.setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // From the grid the key goes on as from any control; when the grid did not get the focus
    // (a message about the text took it) the user stays where the message leaves them.
    if (grid_.hasFocus()) {
      QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text());
      QCoreApplication::sendEvent(&grid_, &again);
    }
    return true;
  }

 private:
  QAbstractItemView& grid_;
  QWidget* viewport_;
};

}  // namespace

void LetTabLeave(QAbstractItemView& grid) { new TabLeavesGrid(grid); }

}  // namespace forms
