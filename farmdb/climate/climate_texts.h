#pragma once
// What the climate grid tells the user.
namespace farmdb {

inline constexpr const char* kClimateNoDataHint =
    "لا توجد بيانات متاحة للمناخ. من فضلك ادخل البيانات المناسبة لك ثم إحفظها";
inline constexpr const char* kClimateReferenceHint =
    "هذه بيانات المحافظة إذا كانت مناسبة لك إحفظها";
inline constexpr const char* kClimateSaved = "تم تخزين بيانات المناخ";
// The refusal of a text that is not a number.
inline constexpr const char* kLettersError = "لا يسمح بأدخال حروف هجاء ";

}  // namespace farmdb
