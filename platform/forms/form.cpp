#include "platform/forms/form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/forms/screen_room.h"
#include "platform/forms/twips.h"

namespace forms {
namespace {

std::vector<Form*>& LoadOrder() {
  static std::vector<Form*> forms;
  return forms;
}

}  // namespace

Form::~Form() { std::erase(LoadOrder(), this); }

std::vector<Form*> Form::LoadedForms() { return LoadOrder(); }

Form::Form(QWidget* parent) : QDialog(parent) {
  setLayoutDirection(Qt::RightToLeft);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setSizeGripEnabled(false);
}

QWidget* Form::DialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<Form*>(window) && window->isVisible() && !window->parentWidget()) {
      return window;
    }
  }
  return nullptr;
}

void Form::SetBorder(Border border, bool minButton, bool maxButton) {
  Qt::WindowFlags flags = (parentWidget() ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (maxButton) flags |= Qt::WindowMaximizeButtonHint;
  if (border == Border::FixedSingle) flags |= Qt::MSWindowsFixedSizeDialogHint;
  setWindowFlags(flags);
  fixed_ = border == Border::FixedSingle;
}

void Form::SetClientSizeTwips(int width, int height) {
  const QSize size(Twips(width), Twips(height));
  if (fixed_) {
    setFixedSize(size);
  } else {
    resize(size);
  }
}

void Form::MoveTwips(int left, int top) { move(Twips(left), Twips(top)); }

void Form::EnsureLoaded() {
  if (!loaded_) {
    loaded_ = true;
    unloading_ = false;
    LoadOrder().push_back(this);
    Form_Load();
  }
}

void Form::ShowModal() {
  EnsureLoaded();
  if (!loaded_) return;  // the load unloaded the form again
  FitToScreen();
  setModal(true);
  exec();
}

void Form::ShowModeless() {
  EnsureLoaded();
  if (!loaded_) return;
  FitToScreen();
  show();
}

void Form::FitToScreen() {
  const ScreenRoom room = RoomFor(this);
  if (!room.available.isValid()) return;
  const QSize most = room.available.size().shrunkBy(room.frame);
  const QSize designed = scroller_ != nullptr ? designed_ : size();
  if (scroller_ == nullptr && designed.width() <= most.width() &&
      designed.height() <= most.height()) {
    return;
  }
  if (scroller_ == nullptr) MakeScroller();
  // A scroll bar in one direction takes room from the other: the form grows by it where the
  // area allows, so that the controls scroll in one direction only when they can.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
  QSize client = designed;
  if (designed.height() > most.height()) client.rwidth() += bar;
  if (designed.width() > most.width()) client.rheight() += bar;
  client = client.boundedTo(most);
  if (fixed_) {
    setFixedSize(client);
  } else {
    resize(client);
  }
}

void Form::MakeScroller() {
  designed_ = size();
  int top = 0;
  for (QMenuBar* bar : findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
    top = std::max(top, bar->geometry().bottom() + 1);
  }
  auto* contents = new QWidget;
  contents->setObjectName("FormContents");
  contents->resize(designed_.width(), designed_.height() - top);
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName("FormScroller");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(false);
  scroller_->setWidget(contents);
  scroller_->setGeometry(0, top, width(), height() - top);
  // The controls move into the scrolling area in their order, keeping their places below the
  // bar, which of them are hidden, and the tab order (they stay on this window).
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == scroller_ || control->isWindow() || qobject_cast<QMenuBar*>(control)) continue;
    const bool hidden = control->isHidden();
    const QPoint place = control->pos() - QPoint(0, top);
    control->setParent(contents);
    control->move(place);
    control->setVisible(!hidden);
  }
  // A control that takes the focus (by a key, a click or the program) is scrolled into view;
  // a table with the focus keeps its current cell in view as the keys move it.
  connect(qApp, &QApplication::focusChanged, scroller_, [this](QWidget*, QWidget* now) {
    disconnect(followCurrent_);
    if (now == nullptr || !scroller_->widget()->isAncestorOf(now)) return;
    ScrollIntoView(now);
    auto* table = qobject_cast<QAbstractItemView*>(now);
    if (table != nullptr && table->selectionModel() != nullptr) {
      followCurrent_ = connect(table->selectionModel(), &QItemSelectionModel::currentChanged,
                               scroller_, [this, table] { ScrollIntoView(table); });
    }
  });
  const QString name = windowTitle();
  scroller_->verticalScrollBar()->setAccessibleName(name);
  scroller_->horizontalScrollBar()->setAccessibleName(name);
}

QRect Form::PartToShow(QWidget* control) const {
  const QSize seen = scroller_->viewport()->size();
  auto* table = qobject_cast<QAbstractItemView*>(control);
  if (table == nullptr ||
      (control->width() <= seen.width() && control->height() <= seen.height())) {
    return control->rect();
  }
  // A table larger than the view: the part of its current cell that the table itself shows.
  const QRect cell = table->visualRect(table->currentIndex()) & table->viewport()->rect();
  if (cell.isEmpty()) return control->rect();
  return cell.translated(table->viewport()->mapTo(control, QPoint(0, 0)));
}

void Form::ScrollIntoView(QWidget* control) {
  // The toolkit's own ensureWidgetVisible scrolls a right-to-left area the wrong way across.
  QWidget* contents = scroller_->widget();
  const QRect part = PartToShow(control);
  const QRect place(control->mapTo(contents, part.topLeft()), part.size());
  const QSize seen = scroller_->viewport()->size();
  auto firstShown = [](int from, int length, int start, int end) {
    // The first of the contents' pixels to show so that start..end is seen, moving the least
    // from `from`; a control longer than the view shows its start.
    if (end - start + 1 > length) return start;
    if (start < from) return start;
    if (end >= from + length) return end - length + 1;
    return from;
  };
  QScrollBar* across = scroller_->horizontalScrollBar();
  QScrollBar* down = scroller_->verticalScrollBar();
  const int left = -contents->x();
  if (isRightToLeft()) {
    // Mirrored: the bar's value counts from the contents' right edge, where a control starts.
    const int right = contents->width() - (left + seen.width());
    const int fromRight = firstShown(right, seen.width(), contents->width() - 1 - place.right(),
                                     contents->width() - 1 - place.left());
    across->setValue(fromRight);
  } else {
    across->setValue(firstShown(left, seen.width(), place.left(), place.right()));
  }
  down->setValue(firstShown(-contents->y(), seen.height(), place.top(), place.bottom()));
}

void Form::KeepOnScreen() {
  const ScreenRoom room = RoomFor(this);
  if (!room.available.isValid()) return;
  const QRect area = room.available;
  // Placed by its client area: until the window system has framed a window, the toolkit takes a
  // position for the frame's (a dialog's centring, move) as the client area's, and the window
  // would stand a title bar higher than meant.
  const QRect client = geometry();
  const QRect frame = client.marginsAdded(room.frame);
  QPoint to = frame.topLeft();
  to.setX(std::max(area.left(), std::min(to.x(), area.right() + 1 - frame.width())));
  to.setY(std::max(area.top(), std::min(to.y(), area.bottom() + 1 - frame.height())));
  if (to != frame.topLeft()) setGeometry(client.translated(to - frame.topLeft()));
}

void Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) KeepOnScreen();
}

void Form::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (scroller_ == nullptr) return;
  // The menu bar and the scrolling area span the form's width (a right-to-left bar starts at
  // its right edge).
  for (QMenuBar* bar : findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
    bar->resize(width(), bar->height());
  }
  const int top = scroller_->y();
  scroller_->setGeometry(0, top, width(), height() - top);
}

void Form::Unload() {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  Form_Unload();
  loaded_ = false;
  std::erase(LoadOrder(), this);
  if (isVisible()) {
    QDialog::done(0);
  }
  hide();
  unloading_ = false;
}

void Form::closeEvent(QCloseEvent* event) {
  // The window's close button (or close() by program): the form unloads.
  if (loaded_ && !unloading_) {
    unloading_ = true;
    Form_Unload();
    loaded_ = false;
    std::erase(LoadOrder(), this);
    unloading_ = false;
  }
  QDialog::done(0);
  event->accept();
}

void Form::reject() {
  // Escape closes no form of this program; the close button arrives as a close event.
}

}  // namespace forms
