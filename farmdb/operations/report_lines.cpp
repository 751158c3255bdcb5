/*
 * Holds the six report kinds in one static table and turns a kind plus a recordset into printed
 * lines. ReportKindOf finds a kind by its exact list text. ReportLines emits the title, then the
 * header split by HeaderCells, then the cells ReportRowCells makes for each row, reusing one cell
 * vector. Both header and row cells run right to left: the header text already names the columns
 * from remark to date, while a row's printed columns run from date to remark and are reversed into
 * place.
 */
#include "farmdb/operations/report_lines.h"

namespace farmdb {

const std::vector<ReportKind>& ReportKinds() {
  // Built once, on the first call. Irrigation pads each value with 12 blanks, and every other kind
  // uses 4.
  static const std::vector<ReportKind> kinds = {
      {"رى",
       "irrigation_op_table",
       "ioid",
       "date1",
       "DataIrr",
       "DBGridIrr",
       "عمليـــــــــــــات الــــــــــــــــــــــــــرى",
       9135,
       {{"المــــــلاحظـــــــــــــــات", "remark1", ""},
        {"المـصـــدر", "advisor", ""},
        {"الوحدة", "unit", ""},
        {"الكمـــيـة", "water_qty", ""},
        {"الــتـــاريــــخ", "date1", forms::kLongDate}},
       "تقرير عن عمليات الرى",
       "ملاحظة              نصيحة            وحدة                كميه المياه            التاريخ",
       {"date1", "water_qty", "unit", "advisor", "remark1"},
       12},
      {"تسميد",
       "fertilization_op_table",
       "foid",
       "date",
       "DataFer",
       "DBGridFer",
       "الــتــــســــــــــــــــــــــــــمـيــــد",
       11775,
       {{" المـــلاحظــــــــــات", "remark", ""},
        {"المـــصـــــــــــدر", "advisor", ""},
        {"الآدوات", "tool", ""},
        {"الـطـــــــريــــقـة", "methode_of_application", ""},
        {"الــوحـــدة", "unit", ""},
        {"كـــمـيـة الـســــماد", "fertilizer_qty", ""},
        {"أســــم الســـــماد", "fertilizer_name", ""},
        {"الـتـاريخ", "date", forms::kLongDate}},
       "تقرير عن عمليات التسميد",
       "ملاحظة      نصيحة      الأداه          الطريقه    وحدة             كميه السماد        اسم "
       "السماد    التاريخ",
       {"date", "fertilizer_name", "fertilizer_qty", "unit", "methode_of_application", "tool",
        "advisor", "remark"},
       4},
      {"عناية",
       "caring_op_table",
       "coid",
       "date",
       "DataCare",
       "DBGridCare",
       "عمليـــــــــات العـنــــــايـة",
       11775,
       {{" المـــلاحظــــــــــات", "remark", ""},
        {"المـــصـــــــــــدر", "advisor", ""},
        {"الآدوات", "tool", ""},
        {"الـطـــــــريــــقـة", "method_of_application", ""},
        {"الــوحـــدة", "unit", ""},
        {"كـمـيـة الـمادة", "material_qty", ""},
        {"أســم الــمادة", "material_name", ""},
        {"إســم الـعـمـلــيــة", "op_name", ""},
        {"الـتــاريـخ", "date", forms::kLongDate}},
       "تقرير عن عمليات العناية",
       " ملاحظة       نصيحة  الأداه                   الطريقه    وحدة               الكميه        "
       "اسم الماده      اسم العمليه   التاريخ",
       {"date", "op_name", "material_name", "material_qty", "unit", "method_of_application", "tool",
        "advisor", "remark"},
       4},
      {"وقاية",
       "protection_op_table",
       "poid",
       "date",
       "DataProtec",
       "DBGridProtec",
       "عمليـــــــــات الوقـــايـة",
       11775,
       {{" المـــلاحظــــــــــات", "remark", ""},
        {"المـــصـــــــــــدر", "advisor", ""},
        {"الآدوات", "tool", ""},
        {"الـطـــــــريــــقـة", "method_of_application", ""},
        {"الــوحـــدة", "unit", ""},
        {"كـمـيـة الـمادة", "material_qty", ""},
        {"أســم الــمادة", "material_name", ""},
        {"إســم الـمــرض", "disorder", ""},
        {"الـتــاريـخ", "date", forms::kLongDate}},
       "تقرير عن عمليات الوقاية",
       " ملاحظة      نصيحة   الأداه                   الطريقه    وحدة               الكميه        "
       "اسم الماده        المرض    التاريخ",
       {"date", "disorder", "material_name", "material_qty", "unit", "method_of_application",
        "tool", "advisor", "remark"},
       4},
      {"تشخيص و علاج",
       "diagnosis_treatment_op_table",
       "toid",
       "date",
       "DataDiaTre",
       "DBGridDiaTre",
       "عمليات التشخيص و العلاج",
       12015,
       {{" المـــلاحظــــــــــات", "remark", ""},
        {"المـــصـــــــــــدر", "advisor", ""},
        {"الآدوات", "tool", ""},
        {"الـطـــــــريــــقـة", "method_of_application", ""},
        {"الــوحـــدة", "unit", ""},
        {"كـمـيـة الـمادة", "material_qty", ""},
        {"أســم الــمادة", "material_name", ""},
        {"إســم الـمــرض", "disorder", ""},
        {"الـتــاريـخ", "date", forms::kLongDate}},
       "تقرير عن عمليات التشخيص و علاج",
       " ملاحظة  نصيحة   الأداه    الطريقه    وحدة    الكميه        اسم الماده   المرض     التاريخ",
       {"date", "disorder", "material_name", "material_qty", "unit", "method_of_application",
        "tool", "advisor", "remark"},
       4},
      {"حصاد",
       "harvest_op_table",
       "hoid",
       "date",
       "DataHarv",
       "DBGridHarv",
       "عـــــــمـلـيات الحـــــــــصاد",
       11775,
       {{" المـــلاحظــــــــــات", "remark", ""},
        {"المـــصـــــــــــدر", "advisor", ""},
        {"الآدوات", "tool", ""},
        {"الـطـــــــريــــقـة", "method_of_application", ""},
        {"الــوحـــدة", "unit", ""},
        {"الـكـــمـيـة ", "qty", ""},
        {"الرتبة", "rank", ""},
        {"الـتـاريخ", "date", forms::kLongDate}},
       "تقرير عن عمليات الحصاد",
       " ملاحظة    نصيحة    الأداه                   الطريقه    وحدة      الكميه  الدرجة  التاريخ",
       {"date", "rank", "qty", "unit", "method_of_application", "tool", "advisor", "remark"},
       4},
  };
  return kinds;
}

const ReportKind* ReportKindOf(const std::string& opText) {
  for (const ReportKind& kind : ReportKinds()) {
    // Exact comparison, so an extra or missing blank in the list text finds no kind. If two kinds
    // shared a text, the earlier one would win.
    if (kind.opText == opText) return &kind;
  }
  return nullptr;
}

ReportLine HeaderCells(const ReportKind& kind) {
  ReportLine cells;
  const std::string& header = kind.header;
  std::size_t start = 0;
  for (std::size_t at = 0; at < header.size(); ++at) {
    // Cuts only where a non-blank follows at least two blanks, so a name with single blanks
    // inside, such as "اسم السماد", stays one cell. In UTF-8 no byte of an Arabic letter equals a
    // blank, so byte tests are enough.
    if (header[at] == ' ' || at < 2 || header[at - 1] != ' ' || header[at - 2] != ' ') continue;
    // Skips a cut while everything since start is blank, so leading blanks stay in the first cell.
    // For "ab  cd e  f" the cells are "ab  ", "cd e  " and "f".
    if (header.find_first_not_of(' ', start) < at) {
      cells.push_back(header.substr(start, at - start));
      start = at;
    }
  }
  // Always pushes the rest, so an empty header still gives one empty cell.
  cells.push_back(header.substr(start));
  return cells;
}

void ReportRowCells(const ReportKind& kind, const db::Recordset& row, ReportLine& cells) {
  const std::size_t count = kind.printed.size();
  // Resizing reuses the caller's strings. Each cell is overwritten below, so nothing from an
  // earlier row remains.
  cells.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Reverses the printed order: with irrigation's five columns, date1 (i = 0) lands in cells[4]
    // and remark1 (i = 4) in cells[0].
    std::string& cell = cells[count - 1 - i];
    cell = row.Field(kind.printed[i]).AsText();
    cell.append(static_cast<std::size_t>(kind.blanks), ' ');
  }
}

void ReportLines(const ReportKind& kind, db::Recordset* rows,
                 const std::function<void(const ReportLine&)>& line) {
  // The title is printed before the nullptr check, so a kind with no recordset still prints its
  // title and header.
  line(ReportLine{kind.title});
  line(HeaderCells(kind));
  if (rows == nullptr) return;
  ReportLine cells;
  rows->MoveFirst();
  while (!rows->Eof()) {
    // The same cells vector is refilled for each row. A callback that keeps a line must copy it,
    // because the next row overwrites it.
    ReportRowCells(kind, *rows, cells);
    line(cells);
    rows->MoveNext();
  }
}

}  // namespace farmdb
