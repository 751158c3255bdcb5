#include "platform/forms/bound_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/db/database.h"
#include "platform/forms/arabic_locale.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/tab_leaves_grid.h"
#include "platform/forms/text_centre.h"
#include "platform/forms/text_length.h"

namespace forms {

namespace {

std::optional<rt::Date> DateOf(const db::Value& value) {
  if (const auto* d = value.date()) return *d;
  if (const auto* t = value.text()) return rt::ParseDate(*t);
  if (value.integer() != nullptr || value.real() != nullptr) {
    return rt::Date::FromSerial(static_cast<long>(value.AsNumber()));
  }
  return std::nullopt;
}

// The model moves the recordset itself while this lives; moves by others make the model
// forget where the recordset stands.
class OwnMoves {
 public:
  explicit OwnMoves(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~OwnMoves() { flag_ = old_; }
  OwnMoves(const OwnMoves&) = delete;
  OwnMoves& operator=(const OwnMoves&) = delete;

 private:
  bool& flag_;
  bool old_;
};

// The editors of the cells hold texts of any length and centre them, as the boxes do. A value
// typed into an editor opened before the rows were taken afresh is not stored: the row it was
// opened on may no longer stand at its place.
class CellEditors : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      HoldAnyLength(*line);
      CentreText(*line);
    }
    if (const auto* grid = qobject_cast<const BoundGridModel*>(index.model())) {
      editor->setProperty(kOpenedAt, QVariant::fromValue(grid->Retakes()));
    }
    return editor;
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* grid = qobject_cast<BoundGridModel*>(model);
    if (grid != nullptr && editor->property(kOpenedAt).value<unsigned long>() != grid->Retakes()) {
      grid->RefuseChangeOfRetakenRows();
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  static constexpr const char* kOpenedAt = "retakesWhenOpened";
};

}  // namespace

std::string FormatCell(const db::Value& value, const std::string& numberFormat) {
  if (numberFormat == kLongDate && !value.IsNull()) {
    if (const auto date = DateOf(value)) {
      char day[8];
      std::snprintf(day, sizeof day, "%02d", date->day);
      return std::string(day) + " " +
             ArabicLocale().monthName(date->month, QLocale::LongFormat).toStdString() +
             kArabicComma + " " + std::to_string(date->year);
    }
  }
  return value.AsText();
}

// The model ---------------------------------------------------------------------------------

BoundGridModel::BoundGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void BoundGridModel::SetColumns(std::vector<GridColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  pages_.clear();
  endResetModel();
}

void BoundGridModel::SetDataSource(DataSource* source) {
  if (source_ != nullptr) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  if (source_ != nullptr) {
    connect(source_, &DataSource::Refreshed, this, [this] {
      Reload();
      // The source tells its bound controls of its first row next; it stays there.
      refreshed_ = true;
    });
    connect(source_, &DataSource::RowsRetaken, this, &BoundGridModel::RowsRetaken);
    // Rows left unread while the source was walked are read now that the view asks again.
    connect(source_, &DataSource::WalkEnded, this, [this] {
      if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
    connect(source_, &DataSource::Moved, this, [this] {
      if (refreshed_) {
        refreshed_ = false;
      } else if (!moving_) {
        position_ = kUnknown;
      }
    });
  }
  Reload();
}

void BoundGridModel::SetAllowAddNew(bool allow) {
  if (allow == allowAddNew_) return;
  beginResetModel();
  allowAddNew_ = allow;
  endResetModel();
}

db::Recordset* BoundGridModel::Rows() const {
  return source_ != nullptr ? source_->Recordset() : nullptr;
}

int BoundGridModel::NewRowLine() const {
  return allowAddNew_ && exhausted_ && Rows() != nullptr ? rows_ : -1;
}

void BoundGridModel::Reload() {
  retakePending_ = false;
  beginResetModel();
  pages_.clear();
  rows_ = 0;
  exhausted_ = Rows() == nullptr;
  readFailureTold_ = false;
  // A refreshed source stands on its first row.
  position_ = kUnknown;
  if (Rows() != nullptr) Seek(0);
  endResetModel();
  if (canFetchMore(QModelIndex())) fetchMore(QModelIndex());
}

void BoundGridModel::RowsRetaken() {
  // Noted at once (a read of the recordset is under way); the view is told when it is over.
  ++retakes_;
  pages_.clear();
  position_ = kUnknown;
  if (retakePending_) return;
  retakePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // A reload since reads everything afresh anyway.
        if (!retakePending_) return;
        retakePending_ = false;
        db::Recordset* rs = Rows();
        if (rs == nullptr) return;
        // The places keep their numbers: the rows in view are read again where they stand,
        // unless the rows have become fewer than those shown (or more, once all were shown).
        long count = 0;
        try {
          count = rs->RecordCount();
        } catch (const db::DbError& error) {
          TellReadFailure(error);
          return;
        }
        if (exhausted_ ? count != rows_ : count < rows_) {
          Reload();
        } else if (rowCount() > 0) {
          emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
      },
      Qt::QueuedConnection);
}

void BoundGridModel::RefuseChangeOfRetakenRows() {
  if (!report_) return;
  report_(db::DbError(
      "the change was not stored: another program renumbered the rows while it was typed",
      db::FailureCause::Renumbered));
}

bool BoundGridModel::Seek(long row) const {
  db::Recordset* rs = Rows();
  if (rs == nullptr || row < 0) return false;
  OwnMoves own(moving_);
  if (position_ == kUnknown || row < position_ - row) {
    rs->MoveFirst();
    position_ = 0;
  }
  while (position_ < row && !rs->Eof()) {
    rs->MoveNext();
    ++position_;
  }
  while (position_ > row) {
    rs->MovePrevious();
    --position_;
  }
  return !rs->Eof() && !rs->Bof();
}

BoundGridModel::Page BoundGridModel::ReadPage(int first) const {
  const unsigned long retakes = retakes_;
  Page page = ReadPageOnce(first);
  // Taken afresh during the read: the rows read before may be others than those at their places.
  if (retakes_ != retakes) page = ReadPageOnce(first);
  return page;
}

BoundGridModel::Page BoundGridModel::ReadPageOnce(int first) const {
  Page page;
  page.first = first;
  db::Recordset* rs = Rows();
  // Reading for the view leaves the source's current row where it stood, when known.
  const long home = position_;
  if (!Seek(first)) return page;
  OwnMoves own(moving_);
  const std::size_t width = columns_.size();
  page.cells.reserve(static_cast<std::size_t>(kPageRows) * width);
  while (page.rows < kPageRows && !rs->Eof()) {
    try {
      for (const GridColumn& column : columns_) page.cells.push_back(rs->Field(column.dataField));
    } catch (const db::DbError& error) {
      // A row that can no longer be read (another program deleted it, say) shows empty; the
      // rows after it are read on.
      const auto row = static_cast<std::size_t>(page.rows);
      page.cells.resize(row * width);
      page.cells.resize((row + 1) * width);
      TellReadFailure(error);
    }
    ++page.rows;
    rs->MoveNext();
    ++position_;
  }
  if (home != kUnknown) Seek(home);
  return page;
}

BoundGridModel::Page BoundGridModel::EmptyPage(int first) const {
  Page page;
  page.first = first;
  page.rows = std::min(kPageRows, rows_ - first);
  page.cells.resize(static_cast<std::size_t>(page.rows) * columns_.size());
  return page;
}

void BoundGridModel::TellReadFailure(const db::DbError& error) const {
  if (readFailureTold_ || !report_) return;
  readFailureTold_ = true;
  // Told once the view has finished drawing or scrolling, never from the middle of it.
  QMetaObject::invokeMethod(
      const_cast<BoundGridModel*>(this), [this, error] { report_(error); }, Qt::QueuedConnection);
}

const BoundGridModel::Page* BoundGridModel::HeldPage(int row) const {
  for (auto it = pages_.begin(); it != pages_.end(); ++it) {
    if (row >= it->first && row < it->first + it->rows) {
      if (it != pages_.begin()) {
        Page page = std::move(*it);
        pages_.erase(it);
        pages_.push_front(std::move(page));
      }
      return &pages_.front();
    }
  }
  return nullptr;
}

void BoundGridModel::Hold(Page page) const {
  for (auto it = pages_.begin(); it != pages_.end(); ++it) {
    if (it->first == page.first) {
      pages_.erase(it);
      break;
    }
  }
  pages_.push_front(std::move(page));
  while (pages_.size() > kHeldPages) pages_.pop_back();
}

void BoundGridModel::Forget(int row) {
  const int first = row / kPageRows * kPageRows;
  std::erase_if(pages_, [first](const Page& page) { return page.first == first; });
}

int BoundGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return rows_ + (NewRowLine() >= 0 ? 1 : 0);
}

int BoundGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant BoundGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  const int row = index.row();
  if (row >= rows_) return QString();  // the empty line for a new row
  const Page* page = HeldPage(row);
  // The recordset stays where a walk of it stands: a row not held shows empty meanwhile.
  if (page == nullptr && source_->Walked()) return QString();
  if (page == nullptr) {
    const int first = row / kPageRows * kPageRows;
    try {
      Hold(ReadPage(first));
    } catch (const db::DbError& error) {
      // The page is held empty, so that drawing it again does not read it again.
      position_ = kUnknown;
      Hold(EmptyPage(first));
      TellReadFailure(error);
    }
    page = HeldPage(row);
    if (page == nullptr) return QString();  // the row is no longer in the recordset
  }
  const auto cell = static_cast<std::size_t>(row - page->first) * columns_.size() +
                    static_cast<std::size_t>(index.column());
  const db::Value& value = page->cells[cell];
  const std::string text =
      role == Qt::DisplayRole
          ? FormatCell(value, columns_[static_cast<std::size_t>(index.column())].numberFormat)
          : value.AsText();
  return QString::fromStdString(text);
}

QVariant BoundGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= static_cast<int>(columns_.size())) return {};
    return QString::fromStdString(columns_[static_cast<std::size_t>(section)].caption);
  }
  // Record selectors: the empty line for a new row is marked with a star; a screen reader
  // names the others by their row's number.
  if (section == NewRowLine()) return QStringLiteral("*");
  return role == Qt::AccessibleTextRole ? QString::number(section + 1) : QString();
}

Qt::ItemFlags BoundGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  const bool newLine = index.row() == NewRowLine();
  if ((newLine && allowAddNew_) || (!newLine && allowUpdate_)) f |= Qt::ItemIsEditable;
  return f;
}

bool BoundGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  if (!(flags(index) & Qt::ItemIsEditable)) return false;
  const int row = index.row();
  const QString text = value.toString();
  const bool newLine = row == NewRowLine();
  // A cell left as it was is not written; neither is an empty cell of the new line.
  if (text == data(index, Qt::EditRole).toString()) return false;
  if (!StoreCell(row, columns_[static_cast<std::size_t>(index.column())], text)) return false;

  Forget(row);
  if (newLine) {
    beginInsertRows(QModelIndex(), row + 1, row + 1);
    ++rows_;
    endInsertRows();
    emit headerDataChanged(Qt::Vertical, row, row + 1);
  }
  emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
  return true;
}

bool BoundGridModel::StoreCell(int row, const GridColumn& column, const QString& text) {
  db::Recordset* rs = Rows();
  if (rs == nullptr) return false;
  OwnMoves own(moving_);
  try {
    if (row == NewRowLine()) {
      rs->AddNew();
      position_ = kUnknown;
      if (newRowDefaults_) newRowDefaults_(*rs);
    } else {
      if (!Seek(row)) return false;
      rs->Edit();
    }
    rs->SetField(column.dataField, text.isEmpty() ? db::Value() : db::Value(text.toStdString()));
    rs->Update();
  } catch (const db::DbError& error) {
    // The change is abandoned whole; the user is told why.
    position_ = kUnknown;
    try {
      if (rs->Editing()) rs->CancelUpdate();
    } catch (const db::DbError&) {
      // The first failure is the one the user needs to see.
    }
    if (!report_) throw;
    report_(error);
    return false;
  }
  return true;
}

bool BoundGridModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && !exhausted_ && Rows() != nullptr && !source_->Walked();
}

void BoundGridModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  Page page;
  try {
    page = ReadPage(rows_);
  } catch (const db::DbError& error) {
    position_ = kUnknown;
    beginResetModel();
    exhausted_ = true;
    endResetModel();
    if (!report_) throw;
    TellReadFailure(error);
    return;
  }
  const bool last = page.rows < kPageRows;
  const int lines = page.rows + (last && allowAddNew_ ? 1 : 0);
  if (lines == 0) {
    exhausted_ = true;
    return;
  }
  beginInsertRows(QModelIndex(), rows_, rows_ + lines - 1);
  rows_ += page.rows;
  exhausted_ = last;
  if (page.rows > 0) Hold(std::move(page));
  endInsertRows();
}

// The control -------------------------------------------------------------------------------

BoundGrid::BoundGrid(QWidget* parent)
    : QFrame(parent),
      caption_(new Label(this)),
      view_(new QTableView(this)),
      model_(new BoundGridModel(this)) {
  setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setWordWrap(false);
  caption_->setAutoFillBackground(true);
  caption_->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(caption_);
  layout->addWidget(view_, 1);

  view_->setModel(model_);
  view_->setItemDelegate(new CellEditors(view_));
  view_->setLayoutDirection(Qt::RightToLeft);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  view_->setWordWrap(false);
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->verticalHeader()->setFixedWidth(16);
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view_->horizontalHeader()->setStretchLastSection(false);
  view_->setCornerButtonEnabled(false);
  LetTabLeave(*view_);
}

void BoundGrid::SetCaption(const std::string& caption) {
  caption_->SetCaption(caption);
  caption_->setVisible(!caption.empty());
  view_->setAccessibleName(QString::fromStdString(caption));
}

std::string BoundGrid::Caption() const { return caption_->Caption(); }

void BoundGrid::SetColumns(std::vector<GridColumn> columns) {
  model_->SetColumns(std::move(columns));
  // Each column is as wide as its caption needs, a date column as wide as its longest date;
  // no row is read for it.
  const QFontMetrics headerMetrics(view_->horizontalHeader()->font());
  const QFontMetrics cellMetrics(view_->font());
  const QString longestDate =
      QString::fromStdString(FormatCell(db::Value(rt::Date{2000, 9, 30}), kLongDate));
  for (std::size_t i = 0; i < model_->Columns().size(); ++i) {
    const GridColumn& column = model_->Columns()[i];
    int width =
        std::max(headerMetrics.horizontalAdvance(QString::fromStdString(column.caption)), 80 - 16);
    if (column.numberFormat == kLongDate) {
      width = std::max(width, cellMetrics.horizontalAdvance(longestDate));
    }
    view_->horizontalHeader()->resizeSection(static_cast<int>(i), width + 16);
  }
}

void BoundGrid::SetDataSource(DataSource* source) { model_->SetDataSource(source); }

void BoundGrid::SetAllowUpdate(bool allow) { model_->SetAllowUpdate(allow); }

void BoundGrid::SetAllowAddNew(bool allow) { model_->SetAllowAddNew(allow); }

void BoundGrid::SetNewRowDefaults(std::function<void(db::Recordset&)> defaults) {
  model_->SetNewRowDefaults(std::move(defaults));
}

void BoundGrid::SetFailureReporter(FailureReporter report) {
  model_->SetFailureReporter(std::move(report));
}

void BoundGrid::Refresh() { model_->Reload(); }

}  // namespace forms
