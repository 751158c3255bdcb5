/*
 * Runs pdftotext through the shell: one function checks that it starts, and the other collects
 * everything it writes to standard output for one file.
 */
#include "tests/support/pdf_text.h"

#include <cstdio>
#include <cstdlib>

bool PdfTextAvailable() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

std::string PdfText(const std::string& path) {
  std::FILE* pipe = popen(("pdftotext '" + path + "' - 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  pclose(pipe);
  return text;
}
