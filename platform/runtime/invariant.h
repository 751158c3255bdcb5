#pragma once
// An invariant of the program's own code. One that does not hold is a fault of the code, and
// going on could write wrong data: the action stops with a std::logic_error that names the
// place (the application tells the user of an error that escapes a handler).
#include <source_location>
#include <stdexcept>
#include <string>

namespace rt {

inline void Invariant(bool holds, const char* what,
                      std::source_location where = std::source_location::current()) {
  if (holds) [[likely]]
    return;
  throw std::logic_error(std::string(what) + " (" + where.file_name() + ":" +
                         std::to_string(where.line()) + ")");
}

}  // namespace rt
