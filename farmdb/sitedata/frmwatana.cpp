#include "farmdb/sitedata/frmwatana.h"

namespace farmdb {
namespace {

constexpr const char* kPpm = "وحدة فى المليون";
constexpr const char* kPpmJoined = "وحدة فىالمليون";

}  // namespace

const AnalysisKind& frmwatana::Analysis() {
  static const AnalysisKind kind{
      "frmwatana",
      "بيانات تحليل المياة",
      "water_analysis_table",
      "Data101",
      "water_ana",
      "water_analysis",
      "هل قمت بتحليل المياة؟",
      false,
      {
          {"ca", "calcium_quantity", "الكالسيوم ", kPpm},
          {"n", "nitrogen_quantity", "النيتروجين", kPpm},
          {"p", "phosphorus_quantity", "الفوسفور ", kPpm},
          {"k", "potassium_quantity", "البوتاسيوم ", kPpmJoined},
          {"mg", "magnasium_quantity", "الماغنسيوم ", kPpm},
          {"fe", "iron_quantity", "الحديد ", kPpmJoined},
          {"zn", "zinc_quantity", "الزنك ", kPpm},
          {"mn", "manganese_quantity", "المنجنيز    ", kPpm},
          {"cu", "copper_quantity", "النحاس ", kPpm},
      },
      {
          "لا توجد بيانات بقاعدة البيانات",
          "السجل موجود من قبل فى جدول تحليل المياه  ",
          "ادخل البيانات اولا",
          "تم تخزين بيانات تحليل المياه ",
          "لا توجد بيانات للتعديل   ",
          "تم تعديل بيانات تحليل المياه   ",
          "تم حذف السجل من جدول تحليل المياه",
      },
  };
  return kind;
}

frmwatana::frmwatana(QWidget* parent)
    : AnalysisForm(Analysis(), parent),
      water_ana(Answer),
      ca(Quantity("ca")),
      n(Quantity("n")),
      p(Quantity("p")),
      k(Quantity("k")),
      mg(Quantity("mg")),
      fe(Quantity("fe")),
      zn(Quantity("zn")),
      mn(Quantity("mn")),
      cu(Quantity("cu")),
      Data101(Source) {}

}  // namespace farmdb
