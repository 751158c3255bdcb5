#pragma once
// List texts that the start form's rules test.
namespace farmdb {

inline constexpr const char* kGreenhouse = "صوب";
inline constexpr const char* kOpenField = "حقل مكشوف";
inline constexpr const char* kDrip = "تنقيط";
inline constexpr const char* kFlooding = "غمر";
inline constexpr const char* kYes = "نعم";
inline constexpr const char* kNo = "لا";
inline constexpr const char* kCattle = "أبقار";

// The refusal of every opener and analysis answer when no farm is chosen.
inline constexpr const char* kNoFarmChosen =
    "من فضلك ادخل بيانات المزرعة ثم احفظها او اختار مزرعة اولا";

}  // namespace farmdb
