// The table of operation kinds. The form texts differ in their blanks: the irrigation date
// message has three blanks after its first word; the caring, diagnosis and harvest date
// messages two blanks before "غير", the protection date message one; the fertilization and
// harvest save notices and the diagnosis delete notice end in a blank. The report's grid
// columns stand from column 0 (the remark, at the right) to the date; its printed columns from
// the date to the remark.
#include "farmdb/operations/operation_kind.h"

#include <stdexcept>

#include "farmdb/shell/messages.h"

namespace farmdb {
namespace {

using forms::MsgIcon;

constexpr const char* kAsk = "سؤال";

Notice Info(const char* text, const char* title) { return {text, MsgIcon::Information, title}; }
Notice Critical(const char* text, const char* title) { return {text, MsgIcon::Critical, title}; }

// The grid columns of every kind but irrigation: the five they share (column 0, the remark, to
// column 4), then their own.
std::vector<forms::GridColumn> GridColumns(std::vector<forms::GridColumn> own,
                                           const char* method = "method_of_application") {
  std::vector<forms::GridColumn> columns = {{" المـــلاحظــــــــــات", "remark", ""},
                                            {"المـــصـــــــــــدر", "advisor", ""},
                                            {"الآدوات", "tool", ""},
                                            {"الـطـــــــريــــقـة", method, ""},
                                            {"الــوحـــدة", "unit", ""}};
  columns.insert(columns.end(), own.begin(), own.end());
  return columns;
}

std::vector<OperationKind> Kinds() {
  return {
      {
          .table = "irrigation_op_table",
          .idColumn = "ioid",
          .dateColumn = "date1",
          .form =
              {
                  .name = "frmIrr",
                  .caption = "عملية الرى",
                  .dateBox = "DateM",
                  .quantityBox = "water_qty",
                  .dateMessage = "تاريخ   العمليه غير صحيح",
                  .quantityMessage = "كميه المياه غير صحيح",
                  .deleteTitle = kAsk,
                  .deleteNotice = Info("تم حذف السجل", kNoticeTitle),
                  .sameDateTitle = kQuestionTitle,
                  .saveNotice = Info("تم تخزين السجل", kNoticeTitle),
                  .updateNotice = Info("تم تعديل السجل", kNoticeTitle),
              },
          .report =
              {
                  .opText = "رى",
                  .source = "DataIrr",
                  .grid = "DBGridIrr",
                  .gridCaption = "عمليـــــــــــــات الــــــــــــــــــــــــــرى",
                  .gridWidth = 9135,
                  .columns = {{"المــــــلاحظـــــــــــــــات", "remark1", ""},
                              {"المـصـــدر", "advisor", ""},
                              {"الوحدة", "unit", ""},
                              {"الكمـــيـة", "water_qty", ""},
                              {"الــتـــاريــــخ", "date1", forms::kLongDate}},
                  .title = "تقرير عن عمليات الرى",
                  .header = "ملاحظة              نصيحة            وحدة                كميه المياه  "
                            "          التاريخ",
                  .printed = {"date1", "water_qty", "unit", "advisor", "remark1"},
                  .blanks = 12,
              },
      },
      {
          .table = "fertilization_op_table",
          .idColumn = "foid",
          .dateColumn = "date",
          .form =
              {
                  .name = "frmFer",
                  .caption = "عملية التسميد",
                  .dateBox = "Date1",
                  .quantityBox = "FerQty",
                  .leaveChecks = false,
                  // The form tests neither box when it is left; Save and Update refuse a text
                  // that is no date, or a quantity beyond the range of a number, with the
                  // family's plain messages.
                  .dateMessage = "التاريخ غير صحيح",
                  .quantityMessage = "الكميه غير صحيح",
                  .deleteTitle = kQuestionTitle,
                  .deleteNotice = Info("تم حذف السجل", kNoticeTitle),
                  .sameDateTitle = kQuestionTitle,
                  .saveNotice = Info("تم تخزين السجل ", kNoticeTitle),
                  .updateNotice = Info("تم تعديل السجل", kNoticeTitle),
              },
          .report =
              {
                  .opText = "تسميد",
                  .source = "DataFer",
                  .grid = "DBGridFer",
                  .gridCaption = "الــتــــســــــــــــــــــــــــــمـيــــد",
                  .gridWidth = 11775,
                  .columns = GridColumns({{"كـــمـيـة الـســــماد", "fertilizer_qty", ""},
                                          {"أســــم الســـــماد", "fertilizer_name", ""},
                                          {"الـتـاريخ", "date", forms::kLongDate}},
                                         "methode_of_application"),
                  .title = "تقرير عن عمليات التسميد",
                  .header = "ملاحظة      نصيحة      الأداه          الطريقه    وحدة             "
                            "كميه السماد        اسم السماد    التاريخ",
                  .printed = {"date", "fertilizer_name", "fertilizer_qty", "unit",
                              "methode_of_application", "tool", "advisor", "remark"},
                  .blanks = 4,
              },
      },
      {
          .table = "caring_op_table",
          .idColumn = "coid",
          .dateColumn = "date",
          .form =
              {
                  .name = "frmCare",
                  .caption = "عملية العناية",
                  .dateBox = "Date1",
                  .quantityBox = "Material_Qty",
                  .dateMessage = "التاريخ  غير صحيح",
                  .quantityMessage = "الكميه غير صحيح",
                  .deleteTitle = kQuestionTitle,
                  .deleteNotice = Info("تم حذف السجل", kNoticeTitle),
                  .sameDateTitle = kQuestionTitle,
                  .saveNotice = Info("تم تخزين السجل", kNoticeTitle),
                  .updateNotice = Info("تم تعديل السجل", kNoticeTitle),
                  .rightToLeft = false,
              },
          .report =
              {
                  .opText = "عناية",
                  .source = "DataCare",
                  .grid = "DBGridCare",
                  .gridCaption = "عمليـــــــــات العـنــــــايـة",
                  .gridWidth = 11775,
                  .columns = GridColumns({{"كـمـيـة الـمادة", "material_qty", ""},
                                          {"أســم الــمادة", "material_name", ""},
                                          {"إســم الـعـمـلــيــة", "op_name", ""},
                                          {"الـتــاريـخ", "date", forms::kLongDate}}),
                  .title = "تقرير عن عمليات العناية",
                  .header = " ملاحظة       نصيحة  الأداه                   الطريقه    وحدة       "
                            "        الكميه        اسم الماده      اسم العمليه   التاريخ",
                  .printed = {"date", "op_name", "material_name", "material_qty", "unit",
                              "method_of_application", "tool", "advisor", "remark"},
                  .blanks = 4,
              },
      },
      {
          .table = "protection_op_table",
          .idColumn = "poid",
          .dateColumn = "date",
          .form =
              {
                  .name = "frmProtec",
                  .caption = "عملية الوقاية",
                  .dateBox = "Date1",
                  .quantityBox = "MaterialQty",
                  .dateMessage = "التاريخ غير صحيح",
                  .quantityMessage = "الكميه غير صحيح",
                  .deleteTitle = kAsk,
                  .deleteNotice = Info("تم حذف السجل", kErrorTitle),
                  .sameDateTitle = kAsk,
                  .saveNotice = Info("تم تخزين السجل", kErrorTitle),
                  .updateNotice = Info("تم تعديل السجل", kErrorTitle),
              },
          .report =
              {
                  .opText = "وقاية",
                  .source = "DataProtec",
                  .grid = "DBGridProtec",
                  .gridCaption = "عمليـــــــــات الوقـــايـة",
                  .gridWidth = 11775,
                  .columns = GridColumns({{"كـمـيـة الـمادة", "material_qty", ""},
                                          {"أســم الــمادة", "material_name", ""},
                                          {"إســم الـمــرض", "disorder", ""},
                                          {"الـتــاريـخ", "date", forms::kLongDate}}),
                  .title = "تقرير عن عمليات الوقاية",
                  .header = " ملاحظة      نصيحة   الأداه                   الطريقه    وحدة       "
                            "        الكميه        اسم الماده        المرض    التاريخ",
                  .printed = {"date", "disorder", "material_name", "material_qty", "unit",
                              "method_of_application", "tool", "advisor", "remark"},
                  .blanks = 4,
              },
      },
      {
          .table = "diagnosis_treatment_op_table",
          .idColumn = "toid",
          .dateColumn = "date",
          .form =
              {
                  .name = "frmDIaTre",
                  .caption = "عملية التشخيص و العلاج",
                  .dateBox = "Date1",
                  .quantityBox = "Material_Qty",
                  .dateMessage = "التاريخ  غير صحيح",
                  .quantityMessage = "الكميه غير صحيح",
                  .deleteTitle = kAsk,
                  .deleteNotice = Critical("تم حذف السجل ", kErrorTitle),
                  .sameDateTitle = kAsk,
                  .saveNotice = Info("تم تخزين السجل", kErrorTitle),
                  .updateNotice = Info("تم تعديل السجل", kErrorTitle),
              },
          .report =
              {
                  .opText = "تشخيص و علاج",
                  .source = "DataDiaTre",
                  .grid = "DBGridDiaTre",
                  .gridCaption = "عمليات التشخيص و العلاج",
                  .gridWidth = 12015,
                  .columns = GridColumns({{"كـمـيـة الـمادة", "material_qty", ""},
                                          {"أســم الــمادة", "material_name", ""},
                                          {"إســم الـمــرض", "disorder", ""},
                                          {"الـتــاريـخ", "date", forms::kLongDate}}),
                  .title = "تقرير عن عمليات التشخيص و علاج",
                  .header = " ملاحظة  نصيحة   الأداه    الطريقه    وحدة    الكميه        اسم "
                            "الماده   المرض     التاريخ",
                  .printed = {"date", "disorder", "material_name", "material_qty", "unit",
                              "method_of_application", "tool", "advisor", "remark"},
                  .blanks = 4,
              },
      },
      {
          .table = "harvest_op_table",
          .idColumn = "hoid",
          .dateColumn = "date",
          .form =
              {
                  .name = "frmHarv",
                  .caption = "عملية الحصاد",
                  .dateBox = "Date1",
                  .quantityBox = "Qty",
                  .dateMessage = "التاريخ  غير صحيح",
                  .quantityMessage = "الكميه غير صحيح",
                  .deleteTitle = kAsk,
                  .deleteNotice = Info("تم حذف السجل", kErrorTitle),
                  .sameDateTitle = kAsk,
                  .saveNotice = Critical("تم تخزين السجل ", kErrorTitle),
                  .updateNotice = Info("تم تعديل السجل", kErrorTitle),
              },
          .report =
              {
                  .opText = "حصاد",
                  .source = "DataHarv",
                  .grid = "DBGridHarv",
                  .gridCaption = "عـــــــمـلـيات الحـــــــــصاد",
                  .gridWidth = 11775,
                  .columns = GridColumns({{"الـكـــمـيـة ", "qty", ""},
                                          {"الرتبة", "rank", ""},
                                          {"الـتـاريخ", "date", forms::kLongDate}}),
                  .title = "تقرير عن عمليات الحصاد",
                  .header = " ملاحظة    نصيحة    الأداه                   الطريقه    وحدة      "
                            "الكميه  الدرجة  التاريخ",
                  .printed = {"date", "rank", "qty", "unit", "method_of_application", "tool",
                              "advisor", "remark"},
                  .blanks = 4,
              },
      },
  };
}

}  // namespace

const std::vector<OperationKind>& OperationKinds() {
  static const std::vector<OperationKind> kinds = Kinds();
  return kinds;
}

const OperationKind& OperationKindOfForm(const std::string& formName) {
  for (const OperationKind& kind : OperationKinds()) {
    if (kind.form.name == formName) return kind;
  }
  throw std::logic_error("no operation kind has the form " + formName);
}

const OperationKind* OperationKindOfReportText(const std::string& opText) {
  for (const OperationKind& kind : OperationKinds()) {
    if (kind.report.opText == opText) return &kind;
  }
  return nullptr;
}

std::string IdClause(const OperationKind& kind) { return " and " + kind.idColumn + "  = "; }

}  // namespace farmdb
