// Standard error, held back while a step runs in which the engine may meet
// damaged code or data.
#pragma once

#include <cstdio>

// From its making until its end, what the process writes on standard error
// (descriptor 2) goes to a file; at its end standard error is given back
// and the held text passed on. A step that ends the process meanwhile (the
// engine stopping itself with a report of many lines) leaves the text
// unshown, so that the launcher's own line is the only one (crash_line.h).
// Under a sanitizer's runtime nothing is held, so that the sanitizer's
// report is seen.
class HeldErrorOutput {
 public:
  HeldErrorOutput();
  ~HeldErrorOutput();
  HeldErrorOutput(const HeldErrorOutput&) = delete;
  HeldErrorOutput& operator=(const HeldErrorOutput&) = delete;

 private:
  void give_back();

  std::FILE* held_ = nullptr;
  int saved_ = -1;
};
