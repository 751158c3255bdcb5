#pragma once
// An invariant of the program's own code. One that does not hold is a fault of the code, and
// going on could write wrong data: the action stops with a std::logic_error that names the
// place (the application tells the user of an error that escapes a handler).
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

inline void Invariant(bool holds, const char* what,
                      std::source_location where = std::source_location::current()) {
  if (holds) [[likely]]
    return;
  // The source file's own name, without the folders it was built in.
  const std::string_view file = where.file_name();
  const std::string_view name = file.substr(file.find_last_of('/') + 1);
  throw std::logic_error(std::string(what) + " (" + std::string(name) + ":" +
                         std::to_string(where.line()) + ")");
}

}  // namespace rt
