#pragma once
// How the start form's rules read a text box: empty, and the number of its text.
#include "platform/forms/textbox.h"
#include "platform/runtime/text.h"

namespace farmdb {

inline bool Empty(const forms::TextBox* box) { return box->Text().empty(); }

// The leading number of the box's text, 0 when it has none.
inline double Number(const forms::TextBox* box) { return rt::Val(box->Text()); }

// The box's number lies outside lo to hi (both allowed); an empty box reads 0.
inline bool Outside(const forms::TextBox* box, double lo, double hi) {
  const double n = Number(box);
  return n < lo || n > hi;
}

}  // namespace farmdb
