#include "platform/forms/cell_grid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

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
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);

  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
  }
  horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  FitRowsToFont();

  // The top-left fixed cell is the table's corner button: it shows the cell's text.
  corner_ = findChild<QAbstractButton*>();
  if (corner_ != nullptr) corner_->installEventFilter(this);

  connect(this, &QTableWidget::cellClicked, this, [this](int, int) { emit Click(); });
  Resize();
}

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
  fixedRows_ = std::clamp(rows, 0, 1);
  Resize();
}

void CellGrid::SetFixedCols(int cols) {
  fixedCols_ = std::clamp(cols, 0, 1);
  Resize();
}

const QTableWidgetItem* CellGrid::ItemAt(int row, int col) const {
  if (row < fixedRows_) return horizontalHeaderItem(col - fixedCols_);
  if (col < fixedCols_) return verticalHeaderItem(row - fixedRows_);
  return item(row - fixedRows_, col - fixedCols_);
}

QTableWidgetItem* CellGrid::ItemAt(int row, int col, bool make) {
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
    if (corner_ != nullptr) corner_->update();
    return;
  }
  QTableWidgetItem* cell = ItemAt(row, col, true);
  if (row >= fixedRows_) cell->setTextAlignment(AlignmentOf(col));
  cell->setText(QString::fromStdString(text));
}

void CellGrid::SetFormatString(const std::string& format) {
  const QString all = QString::fromStdString(format);
  const QStringList headings = all.split(QLatin1Char('|'));
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  for (int c = 0; c < headings.size() && c < cols_; ++c) {
    SetTextMatrix(0, c, headings[c].toStdString());
    const int pixels = fontMetrics().horizontalAdvance(headings[c]) + 2 * margin + 2;
    SetColWidth(c, TwipsOf(pixels));
  }
}

void CellGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= cols_) return;
  const int pixels = Twips(twips);
  if (col < fixedCols_) {
    verticalHeader()->setFixedWidth(pixels);
  } else {
    setColumnWidth(col - fixedCols_, pixels);
  }
}

int CellGrid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) return 0;
  return TwipsOf(ColumnSpan(col).size);
}

Qt::Alignment CellGrid::AlignmentOf(int col) const {
  const CellAlign align = col >= 0 && col < static_cast<int>(aligns_.size())
                              ? aligns_[static_cast<std::size_t>(col)]
                              : CellAlign::LeftCenter;
  const int value = static_cast<int>(align);
  const Qt::Alignment across[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                  Qt::AlignRight | Qt::AlignAbsolute};
  const Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return across[value / 3] | down[value % 3];
}

void CellGrid::SetColAlignment(int col, CellAlign align) {
  if (col < 0 || col >= cols_) return;
  aligns_[static_cast<std::size_t>(col)] = align;
  for (int row = fixedRows_; row < rows_; ++row) {
    if (QTableWidgetItem* cell = ItemAt(row, col, false)) cell->setTextAlignment(AlignmentOf(col));
  }
}

CellAlign CellGrid::ColAlignment(int col) const {
  if (col < 0 || col >= cols_) return CellAlign::LeftCenter;
  return aligns_[static_cast<std::size_t>(col)];
}

int CellGrid::Row() const { return std::max(currentRow(), 0) + fixedRows_; }

int CellGrid::Col() const { return std::max(currentColumn(), 0) + fixedCols_; }

void CellGrid::SetRow(int row) {
  if (row >= fixedRows_ && row < rows_) setCurrentCell(row - fixedRows_, Col() - fixedCols_);
}

void CellGrid::SetCol(int col) {
  if (col >= fixedCols_ && col < cols_) setCurrentCell(Row() - fixedRows_, col - fixedCols_);
}

CellGrid::Span CellGrid::ColumnSpan(int col) const {
  if (col < fixedCols_) {
    const QHeaderView* header = verticalHeader();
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

void CellGrid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  // Rows are as high as a line of the grid's font.
  if (event->type() == QEvent::FontChange) FitRowsToFont();
}

void CellGrid::FitRowsToFont() {
  // As high as a line of the font within the margins of a heading cell.
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2 * margin + 6);
}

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
