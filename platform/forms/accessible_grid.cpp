/*
 * Gives each QTableView a screen-reader interface whose children are its cells plus, when shown,
 * the column headings, the row headings and the corner. AccessibleGrid numbers these children row
 * by row over the current shape. It makes a GridChild for a place on first request, registers it,
 * and caches its id by child number; the cache is dropped when the numbering changes, on a model
 * reset, and when the grid is destroyed. A GridChild keeps only its view, part, row and column,
 * and reads its text, rectangle, state and selection live from the view and model. Screen
 * rectangles are made by mapping a rectangle of the widget that draws the child to global
 * coordinates.
 */
#include "platform/forms/accessible_grid.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <QWindow>
#include <unordered_map>

namespace forms {
namespace {

// The kinds of a grid's children. The corner stands over the row headings.
enum class Part { Corner, ColumnHeading, RowHeading, Cell };

bool Shown(const QHeaderView* header) { return header != nullptr && !header->isHidden(); }

// The toolkit's corner button: the view's one button of its own.
QAbstractButton* CornerOf(const QTableView* view) {
  // An empty name matches a button of any name, and only direct children of the view are searched.
  return view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

QRect OnScreen(const QWidget* widget, const QRect& place) {
  return QRect(widget->mapToGlobal(place.topLeft()), place.size());
}

// Where a child is drawn: a rectangle of the widget that shows it, in the widget's own
// coordinates (a heading's header, a cell's viewport: both mirrored in a right-to-left view).
struct Drawn {
  const QWidget* in = nullptr;
  QRect place;
};

// For example, an empty accessible text with a shown "Price" gives "Price".
QString Text(const QVariant& accessible, const QVariant& shown) {
  const QString text = accessible.toString();
  return text.isEmpty() ? shown.toString() : text;
}

class AccessibleGrid;

// One child of a grid, known by its place: row -1 is the headings' row, column -1 the row
// headings' column.
class GridChild : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Row and column may be -1 for the heading row or column, as chosen in AccessibleGrid::At.
  GridChild(QTableView* view, Part part, int row, int column)
      : view_(view), part_(part), row_(row), column_(column) {}

  const QTableView* View() const { return view_.data(); }
  int Row() const { return row_; }
  int Column() const { return column_; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  // Only cells offer the table-cell interface; headings and the corner offer none.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface && part_ == Part::Cell) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // Resolved under the view's root index, so a view showing part of a model counts rows from that
  // root.
  QModelIndex Index() const { return view_->model()->index(row_, column_, view_->rootIndex()); }
  Drawn Where() const;
  const AccessibleGrid* Grid() const;

  QPointer<QTableView> view_;
  Part part_;
  int row_;
  int column_;
};

// The table: its children numbered row by row as the toolkit's table numbers them.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit AccessibleGrid(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}
  // Deletes every child interface this grid has registered.
  ~AccessibleGrid() override { Forget(); }
  AccessibleGrid(const AccessibleGrid&) = delete;
  AccessibleGrid& operator=(const AccessibleGrid&) = delete;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override {
    const Shape shape = Now();
    // For example, 3 rows and 4 columns with both kinds of heading shown give (3 + 1) * (4 + 1) =
    // 20 children.
    return (shape.rows + shape.headingRow) * (shape.columns + shape.headingColumn);
  }

  QAccessibleInterface* child(int index) const override {
    const Shape shape = Now();
    const int across = shape.columns + shape.headingColumn;
    if (index < 0 || across == 0) return nullptr;
    // With both kinds of heading shown and 4 columns, across is 5, so index 6 gives row 6 / 5 - 1
    // = 0 and column 6 % 5 - 1 = 0. An index past the end falls outside At's range and yields
    // nullptr.
    return At(index / across - shape.headingRow, index % across - shape.headingColumn);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* part = dynamic_cast<const GridChild*>(child);
    // A child of another view, or one whose place has left the model, has no number here.
    if (part == nullptr || part->View() != View() || !part->isValid()) return -1;
    return IndexOf(part->Row(), part->Column(), Now());
  }

  QAccessibleInterface* childAt(int x, int y) const override;

  // The current cell while the table has the focus.
  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = View()->currentIndex();
    // When the table lacks focus or has no current cell, the widget's own answer is used.
    if (!View()->hasFocus() || !current.isValid()) return QAccessibleWidget::focusChild();
    return At(current.row(), current.column());
  }

  // The child at a place (row -1: the headings' row; column -1: the row headings), made once.
  QAccessibleInterface* At(int row, int column) const;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Negative places are headings, which are not cells.
    return row >= 0 && column >= 0 ? At(row, column) : nullptr;
  }
  int selectedCellCount() const override { return static_cast<int>(Selected().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : Selected()) cells.append(At(index.row(), index.column()));
    return cells;
  }
  QString columnDescription(int column) const override {
    return Model()->headerData(column, Qt::Horizontal).toString();
  }
  QString rowDescription(int row) const override {
    return Model()->headerData(row, Qt::Vertical).toString();
  }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override { return Now().columns; }
  int rowCount() const override { return Now().rows; }
  QList<int> selectedColumns() const override {
    QList<int> columns;
    if (const QItemSelectionModel* selection = View()->selectionModel()) {
      for (const QModelIndex& index : selection->selectedColumns()) columns.append(index.column());
    }
    return columns;
  }
  QList<int> selectedRows() const override {
    QList<int> rows;
    if (const QItemSelectionModel* selection = View()->selectionModel()) {
      for (const QModelIndex& index : selection->selectedRows()) rows.append(index.row());
    }
    return rows;
  }
  bool isColumnSelected(int column) const override {
    const QItemSelectionModel* selection = View()->selectionModel();
    return selection != nullptr && selection->isColumnSelected(column, View()->rootIndex());
  }
  bool isRowSelected(int row) const override {
    const QItemSelectionModel* selection = View()->selectionModel();
    return selection != nullptr && selection->isRowSelected(row, View()->rootIndex());
  }
  bool selectRow(int row) override { return SelectLine(Qt::Horizontal, row, true); }
  bool selectColumn(int column) override { return SelectLine(Qt::Vertical, column, true); }
  bool unselectRow(int row) override { return SelectLine(Qt::Horizontal, row, false); }
  bool unselectColumn(int column) override { return SelectLine(Qt::Vertical, column, false); }

  void modelChange(QAccessibleTableModelChangeEvent* event) override {
    // A child stands for a place, which stays; after a reset every row is another one.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) Forget();
  }

 private:
  struct Shape {
    int rows = 0;
    int columns = 0;
    int headingRow = 0;     // 1 when the column headings are shown
    int headingColumn = 0;  // 1 when the row headings are shown
    // Whether a child's number means the same place in both.
    bool Numbers(const Shape& other) const {
      // Rows are not compared, because a child's number depends only on the width and the heading
      // flags. Added or removed rows therefore keep the existing numbers valid.
      return columns == other.columns && headingRow == other.headingRow &&
             headingColumn == other.headingColumn;
    }
  };

  QTableView* View() const { return static_cast<QTableView*>(widget()); }
  QAbstractItemModel* Model() const { return View()->model(); }

  Shape Now() const {
    const QTableView* view = View();
    // A view with no model has no children.
    if (view->model() == nullptr) return {};
    return {view->model()->rowCount(view->rootIndex()),
            view->model()->columnCount(view->rootIndex()), Shown(view->horizontalHeader()) ? 1 : 0,
            Shown(view->verticalHeader()) ? 1 : 0};
  }

  static int IndexOf(int row, int column, const Shape& shape) {
    // For example, with 4 columns and both kinds of heading shown, cell (0, 0) is (0 + 1) * 5 + 0
    // + 1 = 6, and the corner (-1, -1) is 0.
    return (row + shape.headingRow) * (shape.columns + shape.headingColumn) + column +
           shape.headingColumn;
  }

  QModelIndexList Selected() const {
    const QItemSelectionModel* selection = View()->selectionModel();
    return selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
  }

  // Selects or unselects a whole row (across) or column, as far as the view lets the user.
  bool SelectLine(Qt::Orientation across, int line, bool select) {
    QTableView* view = View();
    QItemSelectionModel* selection = view->selectionModel();
    if (selection == nullptr || view->model() == nullptr) return false;
    const bool rows = across == Qt::Horizontal;
    const QModelIndex first = rows ? view->model()->index(line, 0, view->rootIndex())
                                   : view->model()->index(0, line, view->rootIndex());
    // A view that selects only whole columns cannot select a row, and the reverse.
    const auto other = rows ? QAbstractItemView::SelectColumns : QAbstractItemView::SelectRows;
    const auto whole = rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectColumns;
    const int length = rows ? Now().columns : Now().rows;
    // This refuses when the view allows no selection, when it selects whole lines the other way,
    // or when it allows one item per selection and the line has more than one cell. A
    // single-selection view selecting item by item may still take a line of length 1.
    if (!first.isValid() || view->selectionMode() == QAbstractItemView::NoSelection ||
        view->selectionBehavior() == other ||
        (view->selectionMode() == QAbstractItemView::SingleSelection &&
         view->selectionBehavior() != whole && length > 1)) {
      return false;
    }
    if (select && view->selectionMode() == QAbstractItemView::SingleSelection) {
      // In single selection the new line replaces whatever was selected.
      view->clearSelection();
    }
    const auto lines = rows ? QItemSelectionModel::Rows : QItemSelectionModel::Columns;
    // The Rows or Columns flag widens the selection from the line's first index to the whole line.
    selection->select(
        first, (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | lines);
    return true;
  }

  void Forget() const {
    for (const auto& [index, id] : children_) QAccessible::deleteAccessibleInterface(id);
    children_.clear();
  }

  mutable std::unordered_map<int, QAccessible::Id> children_;  // by child number
  mutable Shape numbered_;  // the shape the children were numbered in
};

QAccessibleInterface* AccessibleGrid::At(int row, int column) const {
  const Shape shape = Now();
  // Row -1 and column -1 are allowed only when the matching headings are shown.
  if (row < -shape.headingRow || row >= shape.rows || column < -shape.headingColumn ||
      column >= shape.columns) {
    return nullptr;
  }
  // A change in width or in the shown headings gives the old numbers to other places, so every
  // cached child is dropped before numbering again.
  if (!shape.Numbers(numbered_)) Forget();
  numbered_ = shape;
  const int index = IndexOf(row, column, shape);
  if (const auto known = children_.find(index); known != children_.end()) {
    // A cached id whose interface has since been deleted no longer resolves, so it is erased and
    // the child is made again.
    if (QAccessibleInterface* face = QAccessible::accessibleInterface(known->second)) return face;
    children_.erase(known);
  }
  const Part part = row < 0 ? (column < 0 ? Part::Corner : Part::ColumnHeading)
                            : (column < 0 ? Part::RowHeading : Part::Cell);
  auto* made = new GridChild(View(), part, row, column);
  // The cache keeps the registered id rather than the pointer, so deletion by the toolkit is
  // detected on the next lookup.
  children_[index] = QAccessible::registerAccessibleInterface(made);
  return made;
}

QAccessibleInterface* AccessibleGrid::childAt(int x, int y) const {
  // The point is taken in global screen coordinates, which is why each widget maps it from global.
  const QPoint at(x, y);
  const QTableView* view = View();
  if (const QAbstractButton* corner = CornerOf(view);
      corner != nullptr && corner->isVisible() && OnScreen(corner, corner->rect()).contains(at)) {
    // The corner is tested first, because its button sits over the headings.
    return At(-1, -1);
  }
  for (const QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
    if (!Shown(header) || !header->isVisible()) continue;
    const QPoint inHeader = header->viewport()->mapFromGlobal(at);
    if (!header->viewport()->rect().contains(inHeader)) continue;
    const int section = header->logicalIndexAt(inHeader);
    // A point inside the header's viewport but past its last section hits no child.
    if (section < 0) return nullptr;
    return header->orientation() == Qt::Horizontal ? At(-1, section) : At(section, -1);
  }
  // Points outside every header are looked up among the cells of the viewport.
  const QPoint inCells = view->viewport()->mapFromGlobal(at);
  if (!view->viewport()->rect().contains(inCells)) return nullptr;
  const QModelIndex index = view->indexAt(inCells);
  return index.isValid() ? At(index.row(), index.column()) : nullptr;
}

bool GridChild::isValid() const {
  if (view_ == nullptr || view_->model() == nullptr) return false;
  const QAbstractItemModel* model = view_->model();
  switch (part_) {
    case Part::Corner:
      // The corner exists whenever the view has a model.
      return true;
    case Part::ColumnHeading:
      // Only the upper bound is checked, since At never makes a heading with a negative index.
      return column_ < model->columnCount(view_->rootIndex());
    case Part::RowHeading:
      return row_ < model->rowCount(view_->rootIndex());
    case Part::Cell:
      return Index().isValid();
  }
  return false;
}

QString GridChild::text(QAccessible::Text kind) const {
  if (!isValid()) return {};
  const QAbstractItemModel* model = view_->model();
  const bool name = kind == QAccessible::Name;
  // Only the name and the description are given; any other kind of text is "".
  if (!name && kind != QAccessible::Description) return {};
  switch (part_) {
    case Part::Corner: {
      // The corner's own name (the cell grid's corner text), else the table's.
      if (!name) return {};
      const QAbstractButton* corner = CornerOf(view_);
      const QString own = corner != nullptr ? corner->accessibleName() : QString();
      if (!own.isEmpty()) return own;
      const QAccessibleInterface* grid = parent();
      // With no name of its own, the corner takes the table's name.
      return grid != nullptr ? grid->text(QAccessible::Name) : QString();
    }
    case Part::ColumnHeading:
    case Part::RowHeading: {
      const int section = part_ == Part::ColumnHeading ? column_ : row_;
      const Qt::Orientation across = part_ == Part::ColumnHeading ? Qt::Horizontal : Qt::Vertical;
      if (!name)
        return model->headerData(section, across, Qt::AccessibleDescriptionRole).toString();
      return Text(model->headerData(section, across, Qt::AccessibleTextRole),
                  model->headerData(section, across, Qt::DisplayRole));
    }
    case Part::Cell: {
      const QModelIndex index = Index();
      if (!name) return index.data(Qt::AccessibleDescriptionRole).toString();
      return Text(index.data(Qt::AccessibleTextRole), index.data(Qt::DisplayRole));
    }
  }
  return {};
}

Drawn GridChild::Where() const {
  switch (part_) {
    case Part::Corner: {
      const QAbstractButton* corner = CornerOf(view_);
      if (corner == nullptr || corner->isHidden()) return {};
      return {corner, corner->rect()};
    }
    case Part::ColumnHeading: {
      const QHeaderView* header = view_->horizontalHeader();
      // A hidden header or a hidden section has no drawn place, and rect() then gives an empty
      // rectangle.
      if (!Shown(header) || header->isSectionHidden(column_)) return {};
      // Section positions are in the header viewport's own coordinates, and the rectangle spans
      // the viewport's full height.
      return {header->viewport(),
              QRect(header->sectionViewportPosition(column_), 0, header->sectionSize(column_),
                    header->viewport()->height())};
    }
    case Part::RowHeading: {
      const QHeaderView* header = view_->verticalHeader();
      if (!Shown(header) || header->isSectionHidden(row_)) return {};
      return {header->viewport(), QRect(0, header->sectionViewportPosition(row_),
                                        header->viewport()->width(), header->sectionSize(row_))};
    }
    case Part::Cell:
      // The cell's rectangle is in the view's viewport coordinates, as visualRect gives it.
      return {view_->viewport(), view_->visualRect(Index())};
  }
  return {};
}

QRect GridChild::rect() const {
  if (!isValid()) return {};
  const Drawn drawn = Where();
  // A child that is not drawn, or is drawn with no size, reports an empty rectangle.
  if (drawn.in == nullptr || drawn.place.isEmpty()) return {};
  return OnScreen(drawn.in, drawn.place);
}

QAccessible::Role GridChild::role() const {
  switch (part_) {
    case Part::Corner:
    case Part::ColumnHeading:
      // The corner reports itself as a column heading, as it stands over the row headings.
      return QAccessible::ColumnHeader;
    case Part::RowHeading:
      return QAccessible::RowHeader;
    case Part::Cell:
      return QAccessible::Cell;
  }
  return QAccessible::NoRole;
}

QAccessible::State GridChild::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const Drawn drawn = Where();
  state.offscreen =
      drawn.in == nullptr || !drawn.in->isVisible() || !drawn.in->rect().intersects(drawn.place);
  state.disabled = !view_->isEnabled();
  // Headings and the corner report only validity, visibility and enabled state.
  if (part_ != Part::Cell) return state;
  const QModelIndex index = Index();
  const Qt::ItemFlags flags = view_->model()->flags(index);
  state.selectable = flags.testFlag(Qt::ItemIsSelectable);
  state.selected = isSelected();
  state.editable = flags.testFlag(Qt::ItemIsEditable);
  state.focusable = true;
  // The cell is focused only while the view has focus and the cell is current.
  state.focused = view_->hasFocus() && view_->currentIndex() == index;
  return state;
}

bool GridChild::isSelected() const {
  const QItemSelectionModel* selection = view_ != nullptr ? view_->selectionModel() : nullptr;
  // Headings and the corner are never reported as selected.
  return part_ == Part::Cell && selection != nullptr && selection->isSelected(Index());
}

// This is null when the view's interface is not an AccessibleGrid.
const AccessibleGrid* GridChild::Grid() const { return dynamic_cast<AccessibleGrid*>(parent()); }

QList<QAccessibleInterface*> GridChild::columnHeaderCells() const {
  const AccessibleGrid* grid = Grid();
  QAccessibleInterface* heading =
      grid != nullptr && Shown(view_->horizontalHeader()) ? grid->At(-1, column_) : nullptr;
  return heading != nullptr ? QList<QAccessibleInterface*>{heading}
                            : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> GridChild::rowHeaderCells() const {
  const AccessibleGrid* grid = Grid();
  QAccessibleInterface* heading =
      grid != nullptr && Shown(view_->verticalHeader()) ? grid->At(row_, -1) : nullptr;
  return heading != nullptr ? QList<QAccessibleInterface*>{heading}
                            : QList<QAccessibleInterface*>{};
}

}  // namespace

QAccessibleInterface* AccessibleGridFor(QObject* object) {
  // Any object that is not a QTableView gets nullptr, so the caller's factory gives no interface
  // of its own for it.
  auto* view = qobject_cast<QTableView*>(object);
  return view != nullptr ? new AccessibleGrid(view) : nullptr;
}

}  // namespace forms
