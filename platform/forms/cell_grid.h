#pragma once
// A grid of text cells (the toolkit's flex grid). Cells are addressed by row and column from 0,
// fixed ones included: the first FixedRows rows and FixedCols columns (none or one of each)
// are headings that stay in view when the grid scrolls. The current cell (Row, Col) is always a
// cell outside the fixed ones; a click on such a cell makes it current and runs Click. The
// arrows move the current cell; Enter, F2 and Space on it, and a character typed on it, ask for
// its edit (EditKey); typing looks for no cell. The grid has no editors of its own: a form lays
// its own editor over a cell by the cell geometry (in twips, measured from the grid's own
// top-left corner) and follows it when the grid scrolls (Scroll).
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
  // as its heading's text in the grid's font (with word wrap, as the wider of the two lines the
  // heading is broken into).
  void SetFormatString(const std::string& format);
  // Word wrap of the headings of row 0: a heading of several words is broken over two lines
  // at the blank that makes its lines most even, and row 0 is two lines high. Set before the
  // format string.
  void SetWordWrap(bool wrap);
  bool WordWrap() const { return wordWrap_; }

  // Column widths in twips. A fixed column is at least as wide as the widest text written
  // into it, so that its headings show whole.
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
  // The top edge of a row, in twips from the grid's top edge (as the rows stand now).
  int RowPos(int row) const;
  // Whether the whole of a cell outside the fixed ones is in view.
  bool CellInView(int row, int col) const;
  // The width and height, in twips, the grid needs to show every row and column whole,
  // without scroll bars.
  int WholeWidth() const;
  int WholeHeight() const;

 signals:
  // The user clicked a cell outside the fixed ones; it is now the current cell.
  void Click();
  // The cells moved in view: the grid scrolled.
  void Scroll();
  // The user asked from the keyboard to edit the current cell: with Enter, F2 or Space (typed
  // is empty), or by typing a character on the grid (typed holds it, for the edit to begin
  // with).
  void EditKey(const std::string& typed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Typing looks for no cell.
  void keyboardSearch(const QString& search) override;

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
  // The pixels a cell needs for text of that many pixels (across or down) within the margins
  // of a heading cell.
  int InHeadingCell(int pixels) const;
  // The height of one line of the grid's text, Arabic letters included, in pixels.
  int LineHeight() const;
  // The width in pixels a heading needs: its text, or with word wrap its wider line.
  int HeadingWidth(const QString& heading) const;
  // Widens a fixed column to show the text whole.
  void FitFixedColumnTo(const QString& text);

  int rows_ = 2;
  int cols_ = 2;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  bool wordWrap_ = false;
  int fixedTextWidth_ = 0;  // pixels the widest text of the fixed column needs
  std::string cornerText_;
  std::vector<CellAlign> aligns_;
  QAbstractButton* corner_ = nullptr;
};

}  // namespace forms
