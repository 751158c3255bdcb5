#pragma once
// The operations report's six kinds (what differs between them: list text, table, grid and
// its columns, printed title, header and columns) and the printed lines of a kind's rows.
// The lines are computed here, away from any printer: rows in, lines out.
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

// The printed line of the recordset's current row: each printed column's value followed by
// the kind's run of blanks (after the last too). A Null value prints as nothing, a number as
// the system writes it, a text as it stands.
std::string ReportRowLine(const ReportKind& kind, const db::Recordset& row);

// The kind's title, its header, then one line per row from the recordset's first row on
// (none when `rows` is nullptr or empty). The recordset is left past its last row.
void ReportLines(const ReportKind& kind, db::Recordset* rows,
                 const std::function<void(const std::string&)>& line);

}  // namespace farmdb
