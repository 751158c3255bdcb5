#pragma once
// The recordset of this layer: the rows of the query, read into memory when it is opened,
// kept in step with the recordset's own additions and edits. For the layer's own parts only;
// forms use db::Recordset.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/column_kind.h"
#include "platform/db/recordset.h"
#include "platform/db/row_membership.h"
#include "platform/db/row_store.h"
#include "platform/db/row_write.h"
#include "platform/db/value.h"

namespace db::detail {

class SnapshotRecordset final : public Recordset {
 public:
  SnapshotRecordset(std::shared_ptr<Database> db, std::string_view tableOrSql,
                    const std::vector<Value>& params);
  ~SnapshotRecordset() override;

  bool Eof() const override;
  bool Bof() const override;
  long RecordCount() const override;

  void MoveFirst() override;
  void MoveLast() override;
  void MoveNext() override;
  void MovePrevious() override;

  bool FindFirst(std::string_view criterion) override;
  bool FindLast(std::string_view criterion) override;
  bool FindNext(std::string_view criterion) override;
  bool FindPrevious(std::string_view criterion) override;
  bool NoMatch() const override { return noMatch_; }

  Value Field(std::string_view name) const override;
  std::vector<std::string> FieldNames() const override { return names_; }
  std::vector<std::vector<Value>> ReadColumns(
      const std::vector<std::string>& columns) const override;

  void AddNew() override;
  void Edit() override;
  void SetField(std::string_view name, const Value& value) override;
  void Update() override;
  void CancelUpdate() override;
  bool Editing() const override { return edit_.Active(); }

  void Close() override;

 private:
  using Mode = RowEdit::Mode;

  void CheckOpen() const;
  std::size_t IndexOf(std::string_view name) const;
  void MoveTo(std::ptrdiff_t pos);
  void Abandon();
  // Scans rows from `from` by `step` (+1 or -1) for the first that meets the criterion.
  bool Find(std::string_view criterion, std::ptrdiff_t from, std::ptrdiff_t step);
  std::size_t Rows() const { return rowids_.size(); }
  // The rowid of the row being edited; 0 for a row being added.
  std::int64_t EditedRowid() const;

  std::shared_ptr<Database> db_;
  std::optional<std::string> table_;  // set for a recordset on one table
  std::vector<std::string> names_;
  std::vector<ColumnKind> kinds_;
  std::vector<std::string> casts_;  // AffinityCastOf each column's declared type
  std::size_t width_ = 0;
  RowStore store_;
  std::vector<std::int64_t> rowids_;  // one per row; 0 where the rows have no rowid
  // For a recordset on one table: whether a row is still one of its rows when it is edited.
  std::optional<RowMembership> membership_;
  std::ptrdiff_t pos_ = 0;            // -1 before the first row, Rows() after the last
  bool noMatch_ = false;
  bool closed_ = false;

  RowEdit edit_;  // the row being added or edited

  // Recently looked-up names, as the caller wrote them, and their columns.
  struct LookupEntry {
    std::string name;
    std::size_t index = 0;
  };
  mutable std::array<LookupEntry, 8> lookup_{};
  mutable std::size_t lookupNext_ = 0;
};

}  // namespace db::detail
