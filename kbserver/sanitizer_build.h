// Whether the program runs with a sanitizer's runtime (built with
// -fsanitize=...). Every such runtime (address, thread, leak, undefined
// behaviour) provides __sanitizer_set_report_path; a plain build has none.
#pragma once

extern "C" void __sanitizer_set_report_path(const char* path) __attribute__((weak));

inline bool built_with_sanitizer() { return __sanitizer_set_report_path != nullptr; }
