#pragma once
// Every handler runs inside one guard: a database failure inside it stops the handler and is
// handed to a reporter, which tells the user; nothing escapes into the event loop.
#include <QObject>
#include <functional>
#include <string>
#include <utility>

#include "platform/db/database.h"

namespace forms {

// Told of the failure; the error says what was being done and why (DbError::reason).
using FailureReporter = std::function<void(const db::DbError& error)>;

// Wraps a callable so that a database error inside it goes to the reporter.
template <typename Fn>
auto Guarded(Fn fn, FailureReporter report) {
  return [fn = std::move(fn), report = std::move(report)](auto&&... args) {
    try {
      fn(std::forward<decltype(args)>(args)...);
    } catch (const db::DbError& error) {
      report(error);
    }
  };
}

// Connects a control's signal to a handler of the form, guarded.
template <typename Sender, typename Signal, typename Form, typename Handler>
QMetaObject::Connection On(Sender* sender, Signal signal, Form* form, Handler handler,
                           FailureReporter report) {
  return QObject::connect(
      sender, signal, form,
      Guarded([form, handler](auto&&... args) { (form->*handler)(args...); }, std::move(report)));
}

}  // namespace forms
