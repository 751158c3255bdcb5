/*
 * Declares the start form's farm fields as one static list of box declarations in two columns,
 * each placed by that column's RowPlaces. Every declaration carries a group: kEveryFarm by
 * default, or a narrower group such as kGreenhouseOnly or kDripOnly. FieldBoxPlace,
 * FieldLabelPlace and FieldUnitPlace hand out places from the same two RowPlaces, so other
 * controls line up with the declared boxes. FarmBoxes builds the list once and returns it on every
 * call.
 */
#include "farmdb/registry/farm_boxes.h"

#include "farmdb/shell/form_styles.h"

namespace farmdb {
namespace {

using forms::BoxKind;
using forms::Rect;
using forms::Store;

// Rows of the two field columns, in twips.
constexpr int kFirstRowTop = 1600;
constexpr int kRowStep = 390;
// Boxes are 345 high on a step of 390, which leaves 45 between rows. Labels take the whole 390.
constexpr int kBoxHeight = 345;

// A label spans the whole step of its row, centred on the height of its box.
constexpr RowPlaces kRight{.labelLeft = 6000,
                           .labelWidth = 1920,
                           .boxLeft = 4500,
                           .boxWidth = 1500,
                           .unitLeft = 3810,
                           .unitWidth = 690,
                           .height = kBoxHeight,
                           .firstTop = kFirstRowTop,
                           .step = kRowStep,
                           .labelHeight = kRowStep};
// The columns abut: here the label spans 1890 to 3810, ending where the right column's unit place
// begins. In the right column, label (6000 to 7920), box (4500 to 6000) and unit (3810 to 4500)
// touch with no gaps.
constexpr RowPlaces kLeft{.labelLeft = 1890,
                          .labelWidth = 1920,
                          .boxLeft = 720,
                          .boxWidth = 1170,
                          .unitLeft = 30,
                          .unitWidth = 690,
                          .height = kBoxHeight,
                          .firstTop = kFirstRowTop,
                          .step = kRowStep,
                          .labelHeight = kRowStep};

forms::BoxDecl Box(const char* control, const char* column, const RowPlaces& at, int row,
                   const char* labelName, const char* caption, int group = kEveryFarm,
                   Store store = Store::Text) {
  // Stores as text and applies to every farm unless the caller gives a store or group.
  forms::BoxDecl decl = at.Declare(row, BoxKind::Text, control, column, labelName, caption);
  decl.store = store;
  decl.group = group;
  return decl;
}

forms::BoxDecl List(const char* control, const char* column, const RowPlaces& at, int row,
                    const char* labelName, const char* caption, std::vector<std::string> entries,
                    int group = kEveryFarm) {
  // Lists keep the default store and differ from Box only in kind and entries.
  forms::BoxDecl decl = at.Declare(row, BoxKind::List, control, column, labelName, caption);
  decl.entries = std::move(entries);
  decl.group = group;
  return decl;
}

std::vector<forms::BoxDecl> Declare() {
  // The right column starts at row 4, leaving rows 0 to 3 above it, and ends at row 13. The left
  // column fills rows 0 to 13. The order here is the order of the returned vector.
  return {
      // Right column, under the four selection lists.
      Box("plantation_date", "plantation_date", kRight, 4, "Label7", "تاريخ الزراعة",
          kPlantingDate),
      List("type1", "type", kRight, 5, "Label21", "نوع المزرعة", {"حقل مكشوف", "صوب"}),
      Box("area1", "area", kRight, 6, "Label8", "مساحة المزرعة", kEveryFarm, Store::Number),
      List("equipment", "equipment", kRight, 7, "Label22", "المعدات",
           {"نظام تدفئة", "نظام تبريد", "لا يوجد"}, kGreenhouseOnly),
      Box("plastic_age", "plastic_age", kRight, 8, "Label23",
          "عمر البلاستيك                 (سنة  )", kGreenhouseOnly, Store::Number),
      List("tunnel_painting", "tunnel_painting", kRight, 9, "Label28", "طلاء البلاستيك",
           {"نعم", "لا"}, kGreenhouseOnly),
      List("mulch_used1", "mulch_used", kRight, 10, "Label27", "استخدام المالش", {"نعم", "لا"}),
      List("water_source", "water_source", kRight, 11, "Label13", "مصدر المياه",
           {"نهر", "بئر", "نهر+بئر"}),
      List("organic_manure_name", "organic_manure_name", kRight, 12, "Label16", "السماد العضوى",
           {"دجاج تسمين", "دجاج بياض", "أبقار", "حمام", "خيول"}),
      Box("organic_manure_qty", "organic_manure_qty", kRight, 13, "Label18", "كمية السماد العضوى"),
      // Left column.
      List("drainage_system", "drainage_system", kLeft, 0, "Label15", "نظام الصرف",
           {"جيد", "عادى", "سيىء"}),
      List("agriculture_method", "agriculture_method", kLeft, 1, "Label26", "طريقة الزراعة",
           {"بذرة", "شتل"}),
      Box("nt", "no_of_cult", kLeft, 2, "Label10", "عدد النباتات", kGreenhouseOnly),
      List("variety_name", "variety_name", kLeft, 3, "Label6", "اسم الصنف",
           {"الوادى",
            "جى سى779",
            "أليكس61",
            "أسترن ب",
            "بيتو86",
            "بيتو بيرد",
            "بريجاد",
            "س ل 150",
            "كاسل روك",
            "دورا",
            "اكسترا ايمار ميند",
            "فاكولتا38",
            "فلوريدا",
            "جى سى12",
            "هاجين6130",
            "جاكال",
            "مادير",
            "مارمند",
            "نيم1400",
            "نيماروك",
            "سارا",
            "سوبر أسترن ب",
            "سوبر مارمند",
            "تايفون",
            "تى واى",
            "فى اف ان8",
            "فينا",
            "لامك",
            "تركواز",
            "كومات",
            "نومى",
            "كرستينا",
            "أخرى"}),
      Box("t_dist", "t_dist", kLeft, 4, "Label9", "المسافة بين النباتات (سم)        ",
          kOpenFieldOnly),
      Box("r_dist", "r_dist", kLeft, 5, "Label11", "المسافة بين الصفوف (سم)", kOpenFieldOnly),
      List("irrigation_method", "irrigation_method", kLeft, 6, "Label14", "نظام الري",
           {"تنقيط", "غمر"}),
      Box("number_of_dripper", "number_of_dripper", kLeft, 7, "Label12", "عدد النقاطات ",
          kDripOnly),
      Box("rate_of_dripper_flow", "rate_of_dripper_flow", kLeft, 8, "Label24",
          "معدل تصريف النقاط (لتر/ساعة)ه", kDripOnly),
      List("control_of_dripper", "control_of_dripper", kLeft, 9, "Label25", "السيطرة على النقاط",
           {"نعم", "لا"}, kDripOnly),
      List("control_of_water", "control_of_water", kLeft, 10, "Label17", "السيطرة على المياه",
           {"نعم", "لا"}, kWaterControl),
      Box("user_suggested_interval", "user_suggested_interval", kLeft, 11, "Label29",
          "مناوبات الرى بالأيام", kFloodInterval),
      List("previous_crop", "previous_crop", kLeft, 12, "Label19", "المحصول السابق",
           {"بقولية", "نجيلية", "أخرى"}),
      List("phosphor_fertilizer_name", "phosphor_fertilizer_name", kLeft, 13, "Label20",
           "السماد الفوسفاتى", {"سوبر فوسفات", "سوبر فوسفات ثلاثى", "حمض فوسفوريك"}),
  };
}

const RowPlaces& ColumnOf(FieldColumn column) {
  // Any value other than Right gives the left column.
  return column == FieldColumn::Right ? kRight : kLeft;
}

}  // namespace

// These use the same kRight and kLeft as the declarations, so a control placed by row here matches
// the declared box, label or unit place of that row.
Rect FieldBoxPlace(FieldColumn column, int row) { return ColumnOf(column).Box(row); }

Rect FieldLabelPlace(FieldColumn column, int row) { return ColumnOf(column).Label(row); }

Rect FieldUnitPlace(FieldColumn column, int row) { return ColumnOf(column).Unit(row); }

const std::vector<forms::BoxDecl>& FarmBoxes() {
  // A function-local static, initialised once in a thread-safe way, so Declare runs only on the
  // first call.
  static const std::vector<forms::BoxDecl> boxes = Declare();
  return boxes;
}

}  // namespace farmdb
