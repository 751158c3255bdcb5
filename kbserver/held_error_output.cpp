/*
 * Redirects descriptor 2 into a temporary file for an object's lifetime, then restores it and
 * replays the text.
 */
#include "held_error_output.h"

#include "sanitizer_build.h"

#include <unistd.h>

HeldErrorOutput::HeldErrorOutput() {
  if (built_with_sanitizer()) return;
  held_ = std::tmpfile();
  saved_ = dup(STDERR_FILENO);
  // If any step fails, give_back restores whatever was already changed.
  if (held_ == nullptr || saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) give_back();
}

HeldErrorOutput::~HeldErrorOutput() { give_back(); }

// Resets saved_ and held_, so the destructor's call after an early one does nothing.
void HeldErrorOutput::give_back() {
  if (saved_ >= 0) {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    if (held_ != nullptr) {
      // The duplicated descriptor shares the file offset, which writes left at the end.
      std::rewind(held_);
      char chunk[4096];
      std::size_t got = 0;
      while ((got = std::fread(chunk, 1, sizeof chunk, held_)) > 0) {
        if (write(STDERR_FILENO, chunk, got) < 0) break;
      }
    }
  }
  if (held_ != nullptr) std::fclose(held_);
  held_ = nullptr;
}
