/*
 * Turns the HTML that pdftotext -bbox writes into words, each with its page and box, then groups
 * one page's words into lines and cells. Words scans the output by hand for page and word tags and
 * parses each word tag with a regex. Lines sorts the words by their top edge and groups close tops
 * into rows. It then walks each row from the right, merging words that stand less than gap apart
 * into one cell.
 */
#include "tests/support/pdf_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace pdftest {

bool HavePdfToText() { return std::system("pdftotext -v >/dev/null 2>&1") == 0; }

std::vector<Word> Words(const std::string& pdfPath) {
  std::FILE* pipe = popen(("pdftotext -bbox '" + pdfPath + "' - 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run pdftotext");
  std::string html;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) html.append(buffer, n);
  if (pclose(pipe) != 0) throw std::runtime_error("pdftotext cannot read " + pdfPath);

  static const std::regex kWord(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<Word> words;
  // Pages count from 1: page starts at 0 and is increased by each "<page " tag found before the
  // next word.
  int page = 0;
  std::size_t at = 0;
  while (at < html.size()) {
    const std::size_t nextPage = html.find("<page ", at);
    const std::size_t nextWord = html.find("<word ", at);
    // Once no word tag remains, any later page tags no longer matter.
    if (nextWord == std::string::npos) break;
    if (nextPage != std::string::npos && nextPage < nextWord) {
      ++page;
      // Moving one character past the tag's start keeps the same page tag from being found again.
      at = nextPage + 1;
      continue;
    }
    const std::size_t end = html.find("</word>", nextWord);
    std::smatch m;
    // The 7 is the length of "</word>", so the slice runs through the closing tag. A slice that
    // the regex does not match is skipped without an error.
    const std::string one = html.substr(nextWord, end + 7 - nextWord);
    if (std::regex_match(one, m, kWord)) {
      // The word's text is kept exactly as it stands between the tags; character entities are not
      // decoded.
      words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]),
                       m[5]});
    }
    at = end + 1;
  }
  return words;
}

std::vector<std::vector<Cell>> Lines(const std::vector<Word>& words, int page, double gap) {
  // Words whose tops lie within a point of the line's first top share its line.
  std::vector<Word> onPage;
  for (const Word& word : words) {
    if (word.page == page) onPage.push_back(word);
  }
  std::sort(onPage.begin(), onPage.end(),
            [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
  std::vector<std::vector<Word>> rows;
  for (const Word& word : onPage) {
    // A row's tops are compared with its first word's top, not its last, so a row cannot drift
    // downward. With tops 100, 100.8 and 101.5, the first two share a row (0.8 apart) and the
    // third starts a new one (1.5 apart).
    if (rows.empty() || word.yMin - rows.back().front().yMin > 1.0) rows.emplace_back();
    rows.back().push_back(word);
  }
  std::vector<std::vector<Cell>> lines;
  for (std::vector<Word>& row : rows) {
    // Sorting by right edge, largest first, makes the cells and their texts run from the right of
    // the line.
    std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.xMax > b.xMax; });
    std::vector<Cell> cells;
    for (const Word& word : row) {
      // The distance is measured from the cell's leftmost edge so far to this word's right edge.
      // With gap 5 and a cell xMin of 200, a word ending at 197 (3 apart) joins the cell, while
      // one ending at 190 (10 apart) starts a new cell.
      if (cells.empty() || cells.back().xMin - word.xMax > gap) {
        cells.push_back({word.xMin, word.xMax, {}});
      }
      cells.back().xMin = std::min(cells.back().xMin, word.xMin);
      cells.back().text += word.text + " ";
    }
    lines.push_back(cells);
  }
  return lines;
}

}  // namespace pdftest
