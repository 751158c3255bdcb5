#pragma once
// Connects a form's controls to its handlers. Each handler runs inside the guard: a database
// failure stops it and the user is told why, in the user's words.
#include <string>

#include "platform/db/db_error.h"
#include "platform/forms/guard.h"

namespace farmdb {

inline constexpr const char* kDatabaseFailed = "تعذر تنفيذ العملية على قاعدة البيانات: ";

// Why the database failed, as the user is told it: a locked file, a full disk, a file that can
// only be read or a damaged one in Arabic, anything else in the engine's own words. Never the
// statement that failed.
std::string DatabaseFailureReason(const db::DbError& error);

// Shows the database failure as an error message: kDatabaseFailed and the reason. The forms that
// report through the message dialog show it there, the others in the standard message box.
void ReportDatabaseFailure(const db::DbError& error);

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
