/*
 * Describes the soil analysis once as a static AnalysisKind and builds the form from it. The
 * AnalysisForm base takes that description, and the constructor then points the form's own members
 * at the base's Answer and Source and at the box that Quantity returns for ca_car.
 */
#include "farmdb/sitedata/frmsoilana.h"

namespace farmdb {
const AnalysisKind& frmsoilana::Analysis() {
  // Built on the first call and shared by every later one. Unlike the water analysis, the flag
  // after the question is true, and the quantity list starts with a calcium carbonate row in
  // percent before the nine nutrient rows.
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
          {"ca", "calcium_nitrate_quantity", "الكالسيوم  ", kPartsPerMillion},
          {"n", "nitrogen_quantity", "النيتروجين", kPartsPerMillion},
          {"p", "phosphorus_quantity", "الفوسفور", kPartsPerMillion},
          {"k", "potassium_quantity", "البوتاسيوم", kPartsPerMillion},
          {"mg", "magnesium_quantity", "الماغنسيوم", kPartsPerMillion},
          {"fe", "iron_quantity", "الحديد", kPartsPerMillion},
          {"zn", "zinc_quantity", "الزنك", kPartsPerMillion},
          {"mn", "manganese_quantity", "المنجنيز", kPartsPerMillion},
          {"cu", "copper_quantity", "النحاس", kPartsPerMillion},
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

// Analysis() runs before either base is built because AnalysisForm needs it; the members are set
// only after both bases exist, so Answer, Source and Quantity can be read here.
frmsoilana::frmsoilana(QWidget* parent)
    : AnalysisForm(Analysis(), parent),
      NutrientBoxes(this),
      soil_ana(Answer),
      ca_car(Quantity("ca_car")),
      Data100(Source) {}

}  // namespace farmdb
