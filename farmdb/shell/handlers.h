#pragma once
// Connects a form's controls to its handlers. Each handler runs inside the guard: a database
// failure stops it and the user is told why through the message dialog.
#include <string>

#include "platform/forms/guard.h"

namespace farmdb {

inline constexpr const char* kDatabaseFailed = "تعذر تنفيذ العملية على قاعدة البيانات: ";

// Shows the database failure as an error message.
void ReportDatabaseFailure(const std::string& detail);

template <typename Sender, typename Signal, typename Form, typename Handler>
QMetaObject::Connection On(Sender* sender, Signal signal, Form* form, Handler handler) {
  return forms::On(sender, signal, form, handler, &ReportDatabaseFailure);
}

// A callable guarded the same way, for handlers that take arguments of their own.
template <typename Fn>
auto Guarded(Fn fn) {
  return forms::Guarded(std::move(fn), &ReportDatabaseFailure);
}

}  // namespace farmdb
