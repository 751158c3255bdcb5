#pragma once
// A grid bound to a data source: one line of column headers, record selectors, and one line
// per row of the source's recordset. Rows are read as they come into view, a page at a time
// (canFetchMore/fetchMore), and only a few pages are held: the grid never reads the whole
// result at once. The user may change cells (AllowUpdate) and add rows on the empty line at
// the foot of the grid (AllowAddNew); each change is stored at once through the recordset.
#include <QAbstractTableModel>
#include <QFrame>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/value.h"
#include "platform/forms/guard.h"

class QTableView;

namespace forms {

class DataSource;
class Label;

// A column of a bound grid: its header caption, the recordset column it shows and its number
// format ("" for the value as it is, "Long Date" for the system's long date form).
struct GridColumn {
  std::string caption;
  std::string dataField;
  std::string numberFormat;
};

inline constexpr const char* kLongDate = "Long Date";

// A value as a column with the number format shows it. "Long Date" shows a date, or a text
// that reads as a date, as "dd MMMM، yyyy" with the Arabic month name and comma; anything else is
// shown as it is.
std::string FormatCell(const db::Value& value, const std::string& numberFormat);

class BoundGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // Rows read and held per page, and the pages held at most.
  static constexpr int kPageRows = 64;
  static constexpr std::size_t kHeldPages = 8;

  explicit BoundGridModel(QObject* parent = nullptr);

  void SetColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& Columns() const { return columns_; }
  // Binds to the source: the grid follows its refreshes.
  void SetDataSource(DataSource* source);

  void SetAllowUpdate(bool allow) { allowUpdate_ = allow; }
  void SetAllowAddNew(bool allow);
  bool AllowUpdate() const { return allowUpdate_; }
  bool AllowAddNew() const { return allowAddNew_; }
  // Fills columns the grid does not show (keys, say) in a row being added, before the
  // user's value is assigned.
  void SetNewRowDefaults(std::function<void(db::Recordset&)> defaults) {
    newRowDefaults_ = std::move(defaults);
  }
  // Where a database failure is reported: at once for a change that could not be stored, once
  // for each load for rows that could not be read (the grid shows them empty).
  void SetFailureReporter(FailureReporter report) { report_ = std::move(report); }

  // Forgets what was read and reads the first page of the source's recordset again.
  void Reload();
  // How many times the source's recordset took its rows afresh (another program renumbered
  // them): a cell's editor opened before the last time stores nothing, since the row it was
  // opened on may no longer be at its place.
  unsigned long Retakes() const { return retakes_; }
  // Tells the user that a cell's change was not stored because the rows were taken afresh.
  void RefuseChangeOfRetakenRows();
  // The row of the empty line for a new row, -1 when there is none.
  int NewRowLine() const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  struct Page {
    int first = 0;
    int rows = 0;
    std::vector<db::Value> cells;  // rows x columns
  };
  static constexpr long kUnknown = -2;

  db::Recordset* Rows() const;
  // Moves the recordset to the row; false when the recordset has no such row.
  bool Seek(long row) const;
  // Reads the page that begins at `first` (at most kPageRows rows); a row that cannot be read
  // is held empty.
  Page ReadPage(int first) const;
  Page ReadPageOnce(int first) const;
  // The page that begins at `first` with every cell empty.
  Page EmptyPage(int first) const;
  // Tells the user that rows could not be read: once for each load of the rows, after the
  // view's drawing or scrolling that met the failure.
  void TellReadFailure(const db::DbError& error) const;
  const Page* HeldPage(int row) const;
  void Hold(Page page) const;
  void Forget(int row);
  bool StoreCell(int row, const GridColumn& column, const QString& text);
  // The source's recordset took its rows afresh: what was read is read again.
  void RowsRetaken();

  std::vector<GridColumn> columns_;
  DataSource* source_ = nullptr;
  bool allowUpdate_ = true;
  bool allowAddNew_ = false;
  std::function<void(db::Recordset&)> newRowDefaults_;
  FailureReporter report_;

  int rows_ = 0;            // rows read into view
  bool exhausted_ = false;  // the recordset has no rows beyond them
  mutable std::deque<Page> pages_;
  mutable long position_ = kUnknown;      // the recordset's row as the model last left it
  mutable bool moving_ = false;           // the model itself is moving the recordset
  bool refreshed_ = false;                // the source was refreshed and has not moved since
  mutable bool readFailureTold_ = false;  // a failure to read rows was told since the load
  unsigned long retakes_ = 0;
  bool retakePending_ = false;  // the view is yet to be told of the last retake
};

// The grid control: its caption above the table of rows.
class BoundGrid : public QFrame {
  Q_OBJECT
 public:
  explicit BoundGrid(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetColumns(std::vector<GridColumn> columns);
  void SetDataSource(DataSource* source);

  void SetAllowUpdate(bool allow);
  void SetAllowAddNew(bool allow);
  bool AllowUpdate() const { return model_->AllowUpdate(); }
  bool AllowAddNew() const { return model_->AllowAddNew(); }
  // No grid deletes rows: a row is never removed through a grid, and the key that would
  // delete a row does nothing.
  bool AllowDelete() const { return false; }

  void SetNewRowDefaults(std::function<void(db::Recordset&)> defaults);
  void SetFailureReporter(FailureReporter report);

  // Shows the data source's rows afresh.
  void Refresh();

  QTableView* View() const { return view_; }
  BoundGridModel* Model() const { return model_; }

 private:
  Label* caption_;
  QTableView* view_;
  BoundGridModel* model_;
};

}  // namespace forms
