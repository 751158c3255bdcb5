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

}  // namespace farmdb
