#pragma once
// The words of a PDF file with their places, as poppler's pdftotext reads them (-bbox), and
// the cells they make on each line of a page: so that a test can check where a printed text
// stands. Free of Qt.
#include <string>
#include <vector>

namespace pdftest {

struct Word {
  int page = 0;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
  std::string text;
};

// Whether pdftotext can be run here (poppler-utils, installed by scripts/setup).
bool HavePdfToText();

// Every word of the file's pages, in pdftotext's order; raises std::runtime_error when the
// file cannot be read. Arabic letters may come as one word each.
std::vector<Word> Words(const std::string& pdfPath);

// A printed cell: the words of a line that stand closer together than `gap` points, from the
// right.
struct Cell {
  double xMin = 0;
  double xMax = 0;
  std::string text;  // the words' texts from the right, each followed by a blank
};

// The lines of a page from the top, each as its cells from the right.
std::vector<std::vector<Cell>> Lines(const std::vector<Word>& words, int page, double gap);

}  // namespace pdftest
