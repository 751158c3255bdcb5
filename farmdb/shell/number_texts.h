#pragma once
// The message of a box whose text is no number the program can hold, shared by the forms that
// have no message of their own for it.
namespace farmdb {

inline constexpr const char* kEnterNumber = "ادخل القيمة الرقمية الصحيحة";

}  // namespace farmdb
