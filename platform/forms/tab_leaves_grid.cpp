#include "platform/forms/tab_leaves_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace forms {

namespace {

// Whether the key moves the focus along the window's controls: Tab on, Shift+Tab back. With
// Ctrl or Alt it does not.
bool IsTab(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

// Lives as long as its grid. A cell's editor would take Tab for the next cell of the grid: the
// editor is watched from the moment it has the focus, when the grid's own watch of it is in
// place, so that this one sees the key first.
class TabLeavesGrid : public QObject {
 public:
  explicit TabLeavesGrid(QAbstractItemView& grid) : QObject(&grid), grid_(grid) {
    grid_.setTabKeyNavigation(false);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { WatchEditor(now); });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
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
  void WatchEditor(QWidget* now) {
    QWidget* editor = grid_.indexWidget(grid_.currentIndex());
    if (now != nullptr && editor != nullptr && (now == editor || editor->isAncestorOf(now))) {
      now->installEventFilter(this);
    }
  }

  QAbstractItemView& grid_;
};

}  // namespace

void LetTabLeave(QAbstractItemView& grid) { new TabLeavesGrid(grid); }

}  // namespace forms
