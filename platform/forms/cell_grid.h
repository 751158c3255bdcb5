#pragma once
// A grid of text cells (the toolkit's flex grid). Cells are addressed by row and column from 0,
// fixed ones included: the first FixedRows rows and FixedCols columns (none or one of each)
// are headings that stay in view when the grid scrolls. The current cell (Row, Col) is always a
// cell outside the fixed ones; a click on such a cell makes it current and runs Click. The
// grid has no editors of its own: a form lays its own editor over a cell by the cell geometry
// (in twips, measured from the grid's own top-left corner).
#include <QTableWidget>
#include <string>
#include <vector>

class QAbstractButton;

namespace forms {

// Where the texts of a column stand in their cells (the flex grid's ColAlignment values).
enum class CellAlign {
  LeftTop = 0,
  LeftCenter = 1,
  LeftBottom = 2,
  CenterTop = 3,
  CenterCenter = 4,
  CenterBottom = 5,
  RightTop = 6,
  RightCenter = 7,
  RightBottom = 8,
};

class CellGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit CellGrid(QWidget* parent = nullptr);

  // The number of rows and columns, fixed ones included. Fixed rows and columns are set
  // before the texts.
  void SetRows(int rows);
  void SetCols(int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  void SetFixedRows(int rows);  // 0 or 1
  void SetFixedCols(int cols);  // 0 or 1
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }

  // The text of a cell; the empty text outside the grid.
  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);

  // Headings joined by "|": each goes into row 0 of its column, and the column becomes as wide
  // as its heading's text in the grid's font.
  void SetFormatString(const std::string& format);

  // Column widths in twips.
  void SetColWidth(int col, int twips);
  int ColWidth(int col) const;
  // Alignment of the texts of a column below its heading.
  void SetColAlignment(int col, CellAlign align);
  CellAlign ColAlignment(int col) const;

  // The current cell.
  int Row() const;
  int Col() const;
  void SetRow(int row);
  void SetCol(int col);

  // The current cell's place and size, and the left edge of a column, in twips from the
  // grid's top-left corner (as the cells stand now, scrolled or not).
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;
  int ColPos(int col) const;

 signals:
  // The user clicked a cell outside the fixed ones; it is now the current cell.
  void Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Span {
    int start = 0;
    int size = 0;
  };
  // A column's and a row's place in pixels within the grid.
  Span ColumnSpan(int col) const;
  Span RowSpan(int row) const;
  // The item behind a cell (fixed or not), made when asked to.
  QTableWidgetItem* ItemAt(int row, int col, bool make);
  const QTableWidgetItem* ItemAt(int row, int col) const;
  Qt::Alignment AlignmentOf(int col) const;
  void Resize();
  void FitRowsToFont();

  int rows_ = 2;
  int cols_ = 2;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  std::string cornerText_;
  std::vector<CellAlign> aligns_;
  QAbstractButton* corner_ = nullptr;
};

}  // namespace forms
