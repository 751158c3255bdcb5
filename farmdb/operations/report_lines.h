#pragma once
// The printed lines of the operations report: a kind's title and header (the report part of its
// row in the table of operation kinds), then its rows. The lines are computed here, away from
// any printer: rows in, lines out. A line is a list of cells from the right edge of the paper
// to the left, so that the printer stands each heading
// over its column's values: the header names the columns from the remark to the date, right
// to left, and a row's values stand under them, its date at the left.
#include <functional>
#include <string>
#include <vector>

#include "farmdb/operations/operation_kind.h"
#include "platform/db/recordset.h"

namespace farmdb {

// A printed line: its cells from the right of the paper to the left.
using ReportLine = std::vector<std::string>;

// The header's cells: the header cut before each column's name (a name follows two blanks or
// more), each name with the blanks after it. Put together they are the header.
ReportLine HeaderCells(const OperationKind& kind);

// The cells of the recordset's current row: each printed column's value followed by the
// kind's run of blanks (after the last too), from the last printed column (the remark) to the
// first (the date). Read from the last cell to the first they are the row's printed line. A
// Null value prints as nothing, a number as the system writes it, a text as it stands.
void ReportRowCells(const OperationKind& kind, const db::Recordset& row, ReportLine& cells);

// The kind's title (one cell), its header, then one line per row from the recordset's first
// row on (none when `rows` is nullptr or empty). The recordset is left past its last row.
void ReportLines(const OperationKind& kind, db::Recordset* rows,
                 const std::function<void(const ReportLine&)>& line);

}  // namespace farmdb
