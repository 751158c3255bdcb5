#include "farmdb/operations/report_lines.h"

namespace farmdb {

ReportLine HeaderCells(const OperationKind& kind) {
  ReportLine cells;
  const std::string& header = kind.report.header;
  std::size_t start = 0;
  for (std::size_t at = 0; at < header.size(); ++at) {
    if (header[at] == ' ' || at < 2 || header[at - 1] != ' ' || header[at - 2] != ' ') continue;
    if (header.find_first_not_of(' ', start) < at) {
      cells.push_back(header.substr(start, at - start));
      start = at;
    }
  }
  cells.push_back(header.substr(start));
  return cells;
}

void ReportRowCells(const OperationKind& kind, const db::Recordset& row, ReportLine& cells) {
  const std::size_t count = kind.report.printed.size();
  cells.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string& cell = cells[count - 1 - i];
    cell = row.Field(kind.report.printed[i]).AsText();
    cell.append(static_cast<std::size_t>(kind.report.blanks), ' ');
  }
}

void ReportLines(const OperationKind& kind, db::Recordset* rows,
                 const std::function<void(const ReportLine&)>& line) {
  line(ReportLine{kind.report.title});
  line(HeaderCells(kind));
  if (rows == nullptr) return;
  ReportLine cells;
  rows->MoveFirst();
  while (!rows->Eof()) {
    ReportRowCells(kind, *rows, cells);
    line(cells);
    rows->MoveNext();
  }
}

}  // namespace farmdb
