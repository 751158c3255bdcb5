// The family table of the operation forms. The texts differ in their blanks: the irrigation
// date message has three blanks after its first word; the caring, diagnosis and harvest date
// messages two blanks before "غير", the protection date message one; the fertilization and
// harvest save notices and the diagnosis delete notice end in a blank.
#include "farmdb/operations/operation_kind.h"

#include "farmdb/shell/messages.h"

namespace farmdb {
namespace {

using forms::MsgIcon;

constexpr const char* kInfoTitle = "معلومة";
constexpr const char* kAsk = "سؤال";

Notice Info(const char* text, const char* title) { return {text, MsgIcon::Information, title}; }
Notice Critical(const char* text, const char* title) { return {text, MsgIcon::Critical, title}; }

}  // namespace

const OperationKind& IrrigationKind() {
  static const OperationKind kind{
      .name = "frmIrr",
      .caption = "عملية الرى",
      .table = "irrigation_op_table",
      .idColumn = "ioid",
      .idClause = " and ioid  = ",
      .dateBox = "DateM",
      .dateColumn = "date1",
      .quantityBox = "water_qty",
      .dateMessage = "تاريخ   العمليه غير صحيح",
      .quantityMessage = "كميه المياه غير صحيح",
      .deleteTitle = kAsk,
      .deleteNotice = Info("تم حذف السجل", kInfoTitle),
      .sameDateTitle = kQuestionTitle,
      .saveNotice = Info("تم تخزين السجل", kInfoTitle),
      .updateNotice = Info("تم تعديل السجل", kInfoTitle),
  };
  return kind;
}

const OperationKind& FertilizationKind() {
  static const OperationKind kind{
      .name = "frmFer",
      .caption = "عملية التسميد",
      .table = "fertilization_op_table",
      .idColumn = "foid",
      .idClause = " and foid  = ",
      .dateBox = "Date1",
      .dateColumn = "date",
      .quantityBox = "FerQty",
      .leaveChecks = false,
      // The form tests neither box when it is left; Save and Update refuse a text that is no
      // date, or a quantity beyond the range of a number, with the family's plain messages.
      .dateMessage = "التاريخ غير صحيح",
      .quantityMessage = "الكميه غير صحيح",
      .deleteTitle = kQuestionTitle,
      .deleteNotice = Info("تم حذف السجل", kInfoTitle),
      .sameDateTitle = kQuestionTitle,
      .saveNotice = Info("تم تخزين السجل ", kInfoTitle),
      .updateNotice = Info("تم تعديل السجل", kInfoTitle),
  };
  return kind;
}

const OperationKind& CaringKind() {
  static const OperationKind kind{
      .name = "frmCare",
      .caption = "عملية العناية",
      .table = "caring_op_table",
      .idColumn = "coid",
      .idClause = " and coid  = ",
      .dateBox = "Date1",
      .dateColumn = "date",
      .quantityBox = "Material_Qty",
      .dateMessage = "التاريخ  غير صحيح",
      .quantityMessage = "الكميه غير صحيح",
      .deleteTitle = kQuestionTitle,
      .deleteNotice = Info("تم حذف السجل", kInfoTitle),
      .sameDateTitle = kQuestionTitle,
      .saveNotice = Info("تم تخزين السجل", kInfoTitle),
      .updateNotice = Info("تم تعديل السجل", kInfoTitle),
      .formRightToLeft = false,
  };
  return kind;
}

const OperationKind& ProtectionKind() {
  static const OperationKind kind{
      .name = "frmProtec",
      .caption = "عملية الوقاية",
      .table = "protection_op_table",
      .idColumn = "poid",
      .idClause = " and poid  = ",
      .dateBox = "Date1",
      .dateColumn = "date",
      .quantityBox = "MaterialQty",
      .dateMessage = "التاريخ غير صحيح",
      .quantityMessage = "الكميه غير صحيح",
      .deleteTitle = kAsk,
      .deleteNotice = Info("تم حذف السجل", kErrorTitle),
      .sameDateTitle = kAsk,
      .saveNotice = Info("تم تخزين السجل", kErrorTitle),
      .updateNotice = Info("تم تعديل السجل", kErrorTitle),
  };
  return kind;
}

const OperationKind& DiagnosisTreatmentKind() {
  static const OperationKind kind{
      .name = "frmDIaTre",
      .caption = "عملية التشخيص و العلاج",
      .table = "diagnosis_treatment_op_table",
      .idColumn = "toid",
      .idClause = " and toid  = ",
      .dateBox = "Date1",
      .dateColumn = "date",
      .quantityBox = "Material_Qty",
      .dateMessage = "التاريخ  غير صحيح",
      .quantityMessage = "الكميه غير صحيح",
      .deleteTitle = kAsk,
      .deleteNotice = Critical("تم حذف السجل ", kErrorTitle),
      .sameDateTitle = kAsk,
      .saveNotice = Info("تم تخزين السجل", kErrorTitle),
      .updateNotice = Info("تم تعديل السجل", kErrorTitle),
  };
  return kind;
}

const OperationKind& HarvestKind() {
  static const OperationKind kind{
      .name = "frmHarv",
      .caption = "عملية الحصاد",
      .table = "harvest_op_table",
      .idColumn = "hoid",
      .idClause = " and hoid  = ",
      .dateBox = "Date1",
      .dateColumn = "date",
      .quantityBox = "Qty",
      .dateMessage = "التاريخ  غير صحيح",
      .quantityMessage = "الكميه غير صحيح",
      .deleteTitle = kAsk,
      .deleteNotice = Info("تم حذف السجل", kErrorTitle),
      .sameDateTitle = kAsk,
      .saveNotice = Critical("تم تخزين السجل ", kErrorTitle),
      .updateNotice = Info("تم تعديل السجل", kErrorTitle),
  };
  return kind;
}

}  // namespace farmdb
