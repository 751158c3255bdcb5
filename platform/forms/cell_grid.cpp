/*
 * Makes a table widget act as a grid whose first row and first column may be fixed. Grid
 * coordinates count the fixed row and column, and ItemAt maps them onto the horizontal heading
 * items, the vertical heading items or the body cells; the top-left cell is drawn on the table's
 * corner button. Cells are never edited in place: Enter, F2, Space or a printable key goes out
 * through EditKey, clicks through Click and scrolling through Scroll. Sizes and places are taken
 * and reported in twips. Row and heading heights follow the font, and the fixed column only widens
 * to fit its headings.
 */
#include "platform/forms/cell_grid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/forms/tab_leaves_grid.h"
#include "platform/forms/twips.h"

namespace forms {
namespace {

// The fixed row is the grid's column headings, the fixed column its row headings; the cells
// below and beside them are the table's own cells.
QTableWidgetItem* NewCell() {
  auto* item = new QTableWidgetItem();
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

CellGrid::CellGrid(QWidget* parent) : QTableWidget(parent) {
  // The view opens no editor itself; editing is left to whoever handles EditKey.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  LetTabLeave(*this);
  setWordWrap(false);
  setCornerButtonEnabled(false);

  // Headings can't be clicked, don't light up with the current cell, and keep the sizes set by
  // SetColWidth and FitRowsToFont. A column may be as narrow as one pixel.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
  }
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  horizontalHeader()->setTextElideMode(Qt::ElideNone);
  FitRowsToFont();

  // The top-left fixed cell is the table's corner button: it shows the cell's text.
  corner_ = findChild<QAbstractButton*>();
  // eventFilter takes over the button's painting. Without a button the corner text is still kept
  // but not drawn.
  if (corner_ != nullptr) corner_->installEventFilter(this);

  // Only body cells raise cellClicked, so a click on a heading emits no Click.
  connect(this, &QTableWidget::cellClicked, this, [this](int, int) { emit Click(); });
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    connect(bar, &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
  }
  Resize();
}

// Empty, so typed text never moves the current cell to a matching one.
void CellGrid::keyboardSearch(const QString&) {}

void CellGrid::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is dropped so keypad Enter counts as Enter. Shift is still allowed, so a
  // shifted letter opens editing with its text.
  const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
  const bool command = (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
  const int key = event->key();
  // With Ctrl, Alt or Meta held, these keys fall through to the table's own handling.
  if (!command && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2 ||
                   key == Qt::Key_Space)) {
    event->accept();
    emit EditKey({});
    return;
  }
  const QString typed = event->text();
  // Any other printable character becomes the editor's first text. Arrows and the remaining keys
  // keep the table's navigation.
  if (!command && !typed.isEmpty() && typed.front().isPrint()) {
    event->accept();
    emit EditKey(typed.toStdString());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// Keeps at least the fixed rows and columns, then gives the body what lies beyond them: rows_ = 5
// with one fixed row leaves 4 body rows. aligns_ has one entry per grid column, fixed ones
// included.
void CellGrid::Resize() {
  rows_ = std::max(rows_, fixedRows_);
  cols_ = std::max(cols_, fixedCols_);
  setRowCount(rows_ - fixedRows_);
  setColumnCount(cols_ - fixedCols_);
  aligns_.resize(static_cast<std::size_t>(cols_), CellAlign::LeftCenter);
  horizontalHeader()->setVisible(fixedRows_ > 0);
  verticalHeader()->setVisible(fixedCols_ > 0);
  // Heading cells start empty, not numbered.
  for (int c = 0; c < columnCount(); ++c) {
    if (horizontalHeaderItem(c) == nullptr) setHorizontalHeaderItem(c, NewCell());
  }
  for (int r = 0; r < rowCount(); ++r) {
    if (verticalHeaderItem(r) == nullptr) {
      auto* item = NewCell();
      item->setTextAlignment(AlignmentOf(0));
      setVerticalHeaderItem(r, item);
    }
  }
  // A grid that had no current cell gets its first body cell.
  if (currentRow() < 0 && rowCount() > 0 && columnCount() > 0) setCurrentCell(0, 0);
}

void CellGrid::SetRows(int rows) {
  rows_ = rows;
  Resize();
}

void CellGrid::SetCols(int cols) {
  cols_ = cols;
  Resize();
}

void CellGrid::SetFixedRows(int rows) {
  // At most one fixed row, since the table shows a single heading line. SetFixedCols clamps the
  // same way.
  fixedRows_ = std::clamp(rows, 0, 1);
  Resize();
}

void CellGrid::SetFixedCols(int cols) {
  fixedCols_ = std::clamp(cols, 0, 1);
  Resize();
}

const QTableWidgetItem* CellGrid::ItemAt(int row, int col) const {
  // A fixed-row item is found by the column less the fixed count, and a fixed-column item by the
  // row less it. The corner has no item, and TextMatrix and SetTextMatrix handle it before calling
  // here.
  if (row < fixedRows_) return horizontalHeaderItem(col - fixedCols_);
  if (col < fixedCols_) return verticalHeaderItem(row - fixedRows_);
  return item(row - fixedRows_, col - fixedCols_);
}

QTableWidgetItem* CellGrid::ItemAt(int row, int col, bool make) {
  // Uses the const lookup. With make, a missing item is created and installed at the same place.
  auto* found = const_cast<QTableWidgetItem*>(std::as_const(*this).ItemAt(row, col));
  if (found != nullptr || !make) return found;
  found = NewCell();
  if (row < fixedRows_) {
    setHorizontalHeaderItem(col - fixedCols_, found);
  } else if (col < fixedCols_) {
    setVerticalHeaderItem(row - fixedRows_, found);
  } else {
    setItem(row - fixedRows_, col - fixedCols_, found);
  }
  return found;
}

std::string CellGrid::TextMatrix(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
  if (row < fixedRows_ && col < fixedCols_) return cornerText_;
  const QTableWidgetItem* cell = ItemAt(row, col);
  return cell != nullptr ? cell->text().toStdString() : std::string();
}

void CellGrid::SetTextMatrix(int row, int col, const std::string& text) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  if (row < fixedRows_ && col < fixedCols_) {
    cornerText_ = text;
    if (corner_ != nullptr) {
      corner_->setAccessibleName(QString::fromStdString(text));  // a screen reader's name for it
      corner_->update();
    }
    return;
  }
  QTableWidgetItem* cell = ItemAt(row, col, true);
  // Body cells and row headings take their column's alignment. Fixed-row headings keep the
  // header's centred default.
  if (row >= fixedRows_) cell->setTextAlignment(AlignmentOf(col));
  cell->setText(QString::fromStdString(text));
  // A row heading may widen the fixed column but never narrows it.
  if (row >= fixedRows_ && col < fixedCols_) FitFixedColumnTo(cell->text());
}

void CellGrid::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  QHeaderView* header = horizontalHeader();
  if (wrap) {
    // Fixes the header at two lines of text. Turning wrap off lifts that fixed height again.
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    header->setFixedHeight(InHeadingCell(2 * LineHeight()));
  } else {
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setMinimumHeight(0);
    header->setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

int CellGrid::HeadingWidth(const QString& heading) const {
  const QFontMetrics metrics = fontMetrics();
  int width = metrics.horizontalAdvance(heading);
  if (wordWrap_) {
    // The blank that leaves the wider of the two lines narrowest.
    const QString words = heading.trimmed();
    // Weighs every inner blank as the break. For three words A B C, both A | B C and A B | C are
    // tried, and the narrowest wider half wins if it beats the one-line width.
    for (qsizetype at = words.indexOf(QLatin1Char(' ')); at > 0;
         at = words.indexOf(QLatin1Char(' '), at + 1)) {
      const int wider = std::max(metrics.horizontalAdvance(words.left(at).trimmed()),
                                 metrics.horizontalAdvance(words.mid(at + 1).trimmed()));
      width = std::min(width, wider);
    }
  }
  return InHeadingCell(width);
}

void CellGrid::FitFixedColumnTo(const QString& text) {
  const int needed = InHeadingCell(fontMetrics().horizontalAdvance(text));
  // fixedTextWidth_ only grows, so the fixed column stays wide enough for the widest row heading
  // set so far.
  fixedTextWidth_ = std::max(fixedTextWidth_, needed);
  if (verticalHeader()->width() < fixedTextWidth_) verticalHeader()->setFixedWidth(fixedTextWidth_);
}

void CellGrid::SetFormatString(const std::string& format) {
  const QString all = QString::fromStdString(format);
  // Pieces are separated by '|'. The first goes to grid column 0, which is the corner when a
  // column is fixed, and pieces past cols_ are ignored. Each column is sized to its heading.
  const QStringList headings = all.split(QLatin1Char('|'));
  for (int c = 0; c < headings.size() && c < cols_; ++c) {
    SetTextMatrix(0, c, headings[c].toStdString());
    SetColWidth(c, TwipsOf(HeadingWidth(headings[c])));
  }
}

void CellGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= cols_) return;
  const int pixels = Twips(twips);
  if (col < fixedCols_) {
    // The fixed column never becomes narrower than its widest heading.
    verticalHeader()->setFixedWidth(std::max(pixels, fixedTextWidth_));
  } else {
    setColumnWidth(col - fixedCols_, pixels);
  }
}

int CellGrid::InHeadingCell(int pixels) const {
  // The margins of a heading cell on both sides, and its lines.
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  // For example, a margin of 4 and text of 50 pixels give 50 + 8 + 2 = 60.
  return pixels + 2 * margin + 2;
}

int CellGrid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) return 0;
  return TwipsOf(ColumnSpan(col).size);
}

Qt::Alignment CellGrid::AlignmentOf(int col) const {
  const CellAlign align = col >= 0 && col < static_cast<int>(aligns_.size())
                              ? aligns_[static_cast<std::size_t>(col)]
                              : CellAlign::LeftCenter;
  // The value counts in threes: value / 3 picks left, centre or right, and value % 3 picks top,
  // centre or bottom. So 4 gives centre both ways and 5 gives centre-bottom. A column out of range
  // falls back to LeftCenter.
  const int value = static_cast<int>(align);
  const Qt::Alignment across[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                  Qt::AlignRight | Qt::AlignAbsolute};
  const Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return across[value / 3] | down[value % 3];
}

void CellGrid::SetColAlignment(int col, CellAlign align) {
  if (col < 0 || col >= cols_) return;
  aligns_[static_cast<std::size_t>(col)] = align;
  // Only existing items are realigned; later cells take the alignment in SetTextMatrix. The fixed
  // row keeps its centred headings.
  for (int row = fixedRows_; row < rows_; ++row) {
    if (QTableWidgetItem* cell = ItemAt(row, col, false)) cell->setTextAlignment(AlignmentOf(col));
  }
}

CellAlign CellGrid::ColAlignment(int col) const {
  if (col < 0 || col >= cols_) return CellAlign::LeftCenter;
  return aligns_[static_cast<std::size_t>(col)];
}

// With no current cell, Row and Col report the first body row and column.
int CellGrid::Row() const { return std::max(currentRow(), 0) + fixedRows_; }

int CellGrid::Col() const { return std::max(currentColumn(), 0) + fixedCols_; }

void CellGrid::SetRow(int row) {
  // Fixed and out-of-range rows are ignored, and the current column is kept.
  if (row >= fixedRows_ && row < rows_) setCurrentCell(row - fixedRows_, Col() - fixedCols_);
}

void CellGrid::SetCol(int col) {
  if (col >= fixedCols_ && col < cols_) setCurrentCell(Row() - fixedRows_, col - fixedCols_);
}

CellGrid::Span CellGrid::ColumnSpan(int col) const {
  if (col < fixedCols_) {
    const QHeaderView* header = verticalHeader();
    // Start and width in the grid's own coordinates. The fixed column is the vertical header; a
    // body column's start moves with horizontal scrolling.
    return {header->mapTo(this, QPoint(0, 0)).x(), header->width()};
  }
  const int c = col - fixedCols_;
  return {viewport()->mapTo(this, QPoint(columnViewportPosition(c), 0)).x(), columnWidth(c)};
}

CellGrid::Span CellGrid::RowSpan(int row) const {
  if (row < fixedRows_) {
    const QHeaderView* header = horizontalHeader();
    return {header->mapTo(this, QPoint(0, 0)).y(), header->height()};
  }
  const int r = row - fixedRows_;
  return {viewport()->mapTo(this, QPoint(0, rowViewportPosition(r))).y(), rowHeight(r)};
}

int CellGrid::CellLeft() const { return TwipsOf(ColumnSpan(Col()).start); }

int CellGrid::CellTop() const { return TwipsOf(RowSpan(Row()).start); }

int CellGrid::CellWidth() const { return TwipsOf(ColumnSpan(Col()).size); }

int CellGrid::CellHeight() const { return TwipsOf(RowSpan(Row()).size); }

int CellGrid::ColPos(int col) const {
  if (col < 0 || col >= cols_) return 0;
  return TwipsOf(ColumnSpan(col).start);
}

int CellGrid::RowPos(int row) const {
  if (row < 0 || row >= rows_) return 0;
  return TwipsOf(RowSpan(row).start);
}

bool CellGrid::CellInView(int row, int col) const {
  if (row < fixedRows_ || row >= rows_ || col < fixedCols_ || col >= cols_) return false;
  // True only when the whole cell lies in the viewport. A cell cut off by the edge counts as out
  // of view.
  const QRect cell = visualRect(model()->index(row - fixedRows_, col - fixedCols_));
  return viewport()->rect().contains(cell);
}

int CellGrid::WholeWidth() const {
  // The width that shows the whole table: the frame on both sides, the row headings and every body
  // column.
  const int fixed = fixedCols_ > 0 ? verticalHeader()->width() : 0;
  return TwipsOf(2 * frameWidth() + fixed + horizontalHeader()->length());
}

int CellGrid::WholeHeight() const {
  const QHeaderView* header = horizontalHeader();
  // A wrapped header's fixed height is its minimum, which can exceed its size hint, so the larger
  // of the two is taken.
  const int fixed =
      fixedRows_ > 0 ? std::max(header->minimumHeight(), header->sizeHint().height()) : 0;
  return TwipsOf(2 * frameWidth() + fixed + verticalHeader()->length());
}

void CellGrid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  // Rows are as high as a line of the grid's font.
  if (event->type() == QEvent::FontChange) FitRowsToFont();
}

int CellGrid::LineHeight() const {
  // Arabic letters come from a font of their own when the grid's font has none: a line is as
  // high as the taller of the two.
  QTextLayout layout(QStringLiteral("أبجد هوز 0123456789"), font());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return std::max(fontMetrics().height(), static_cast<int>(std::ceil(line.height())));
}

void CellGrid::FitRowsToFont() {
  // As high as a line of the grid's text within the margins of a heading cell.
  verticalHeader()->setDefaultSectionSize(InHeadingCell(LineHeight()));
  if (wordWrap_) SetWordWrap(true);
}

// Returning true keeps the button's own painting from running over the heading drawn here.
bool CellGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    // The corner cell drawn as a heading with its text.
    QPainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = QString::fromStdString(cornerText_);
    option.textAlignment = Qt::AlignCenter;
    option.state |= QStyle::State_Raised | QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
    style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    return true;
  }
  return QTableWidget::eventFilter(watched, event);
}

}  // namespace forms
