/*
 * Describes the water analysis once as a static AnalysisKind and builds its form from it, pointing
 * water_ana and Data101 at the base's Answer and Source; the list holds only the nine nutrient
 * rows, with no calcium carbonate box.
 */
#include "farmdb/sitedata/frmwatana.h"

namespace farmdb {
namespace {

// A second unit text, used by the potassium and iron rows instead of kPartsPerMillion, so those
// two rows show a different unit string.
constexpr const char* kPpmJoined = "وحدة فىالمليون";

}  // namespace

const AnalysisKind& frmwatana::Analysis() {
  // Built on the first call and shared; the flag after the question is false here. Some column
  // names differ from the soil list (calcium_quantity, magnasium_quantity), so the two kinds
  // cannot share one row list.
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
          {"ca", "calcium_quantity", "الكالسيوم ", kPartsPerMillion},
          {"n", "nitrogen_quantity", "النيتروجين", kPartsPerMillion},
          {"p", "phosphorus_quantity", "الفوسفور ", kPartsPerMillion},
          {"k", "potassium_quantity", "البوتاسيوم ", kPpmJoined},
          {"mg", "magnasium_quantity", "الماغنسيوم ", kPartsPerMillion},
          {"fe", "iron_quantity", "الحديد ", kPpmJoined},
          {"zn", "zinc_quantity", "الزنك ", kPartsPerMillion},
          {"mn", "manganese_quantity", "المنجنيز    ", kPartsPerMillion},
          {"cu", "copper_quantity", "النحاس ", kPartsPerMillion},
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

// Unlike the soil form, no box is looked up by name here.
frmwatana::frmwatana(QWidget* parent)
    : AnalysisForm(Analysis(), parent), NutrientBoxes(this), water_ana(Answer), Data101(Source) {}

}  // namespace farmdb
