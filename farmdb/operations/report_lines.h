#pragma once
// The operations report's six kinds (what differs between them: list text, table, grid and
// its columns, printed title, header and columns) and the printed lines of a kind's rows.
// The lines are computed here, away from any printer: rows in, lines out. A line is a list of
// cells from the right edge of the paper to the left, so that the printer stands each heading
// over its column's values: the header names the columns from the remark to the date, right
// to left, and a row's values stand under them, its date at the left.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/forms/bound_grid.h"

namespace farmdb {

struct ReportKind {
  std::string opText;      // the entry of the kind list
  std::string table;       // the operation table
  std::string idColumn;    // the table's operation id
  std::string dateColumn;  // the table's date column
  std::string source;      // name of the kind's data source
  std::string grid;        // name of the kind's grid
  std::string gridCaption;
  int gridWidth = 0;  // twips
  std::vector<forms::GridColumn> columns;
  std::string title;                 // first printed line
  std::string header;                // second printed line
  std::vector<std::string> printed;  // a row's columns, in printed order
  int blanks = 0;                    // blanks after each printed value
};

// The six kinds, in the order the handlers test the kind list's text.
const std::vector<ReportKind>& ReportKinds();
// The kind whose list text this is; nullptr when none is.
const ReportKind* ReportKindOf(const std::string& opText);

// A printed line: its cells from the right of the paper to the left.
using ReportLine = std::vector<std::string>;

// The header's cells: the header cut before each column's name (a name follows two blanks or
// more), each name with the blanks after it. Put together they are the header.
ReportLine HeaderCells(const ReportKind& kind);

// The cells of the recordset's current row: each printed column's value followed by the
// kind's run of blanks (after the last too), from the last printed column (the remark) to the
// first (the date). Read from the last cell to the first they are the row's printed line. A
// Null value prints as nothing, a number as the system writes it, a text as it stands.
void ReportRowCells(const ReportKind& kind, const db::Recordset& row, ReportLine& cells);

// The kind's title (one cell), its header, then one line per row from the recordset's first
// row on (none when `rows` is nullptr or empty). The recordset is left past its last row.
void ReportLines(const ReportKind& kind, db::Recordset* rows,
                 const std::function<void(const ReportLine&)>& line);

}  // namespace farmdb
