#include "farmdb/sitedata/frmsoilana.h"

namespace farmdb {
namespace {

constexpr const char* kPpm = "وحدة فى المليون";

}  // namespace

const AnalysisKind& frmsoilana::Analysis() {
  static const AnalysisKind kind{
      "frmsoilana",
      "بيانات تحليل التربة",
      "soil_analysis_table",
      "Data100",
      "soil_ana",
      "soil_analysis",
      "هل قمت بتحليل التربة؟",
      true,
      {
          {"ca_car", "precentage_calcium_carbonate", "نسبة كربونات الكالسيوم", "%"},
          {"ca", "calcium_nitrate_quantity", "الكالسيوم  ", kPpm},
          {"n", "nitrogen_quantity", "النيتروجين", kPpm},
          {"p", "phosphorus_quantity", "الفوسفور", kPpm},
          {"k", "potassium_quantity", "البوتاسيوم", kPpm},
          {"mg", "magnesium_quantity", "الماغنسيوم", kPpm},
          {"fe", "iron_quantity", "الحديد", kPpm},
          {"zn", "zinc_quantity", "الزنك", kPpm},
          {"mn", "manganese_quantity", "المنجنيز", kPpm},
          {"cu", "copper_quantity", "النحاس", kPpm},
      },
      {
          "لا توجد بيانات بقاعدة البيانات ",
          " السجل موجود من قبل فى جدول تحليل التربة ",
          "ادخل البيانات اولا  ",
          "تم تخزين بيانات تحليل التربة  ",
          " لا توجد بيانات للتعديل  ",
          "تم تعديل بيانات تحليل التربة ",
          "تم حذف السجل من جدول تحليل التربة ",
      },
  };
  return kind;
}

frmsoilana::frmsoilana(QWidget* parent)
    : AnalysisForm(Analysis(), parent),
      soil_ana(Answer),
      ca_car(Quantity("ca_car")),
      ca(Quantity("ca")),
      n(Quantity("n")),
      p(Quantity("p")),
      k(Quantity("k")),
      mg(Quantity("mg")),
      fe(Quantity("fe")),
      zn(Quantity("zn")),
      mn(Quantity("mn")),
      cu(Quantity("cu")),
      Data100(Source) {}

}  // namespace farmdb
