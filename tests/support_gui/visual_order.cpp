/*
 * Finds the left-to-right drawing order of a path's folders and file name inside a shown text.
 * PathParts splits the path at '/'. PathPartsFromTheLeft lays the whole text out on one
 * right-to-left line and finds where the parts stand in sequence. It then measures each part's
 * glyphs and sorts the parts by their left edges.
 */
#include "tests/support_gui/visual_order.h"

#include <QApplication>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <sstream>

namespace guitest {

// Empty pieces are dropped, so "/a//b/c.txt" gives "a", "b", "c.txt".
std::vector<std::string> PathParts(const std::string& path) {
  std::vector<std::string> parts;
  std::istringstream in(path);
  for (std::string part; std::getline(in, part, '/');) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::vector<std::string> PathPartsFromTheLeft(const std::string& shown, const std::string& path) {
  const QString text = QString::fromStdString(shown);
  QTextLayout layout(text, QApplication::font());
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  // The line is as wide as the text has characters, so the single line holds all of it.
  line.setNumColumns(static_cast<int>(text.size()));
  layout.endLayout();

  // Where the path stands in the text: its parts one after the other, with nothing between
  // them but a '/' and marks of direction.
  const std::vector<std::string> parts = PathParts(path);
  std::vector<QString> wanted;
  for (const std::string& part : parts) wanted.push_back(QString::fromStdString(part));
  const auto onlySeparators = [&text](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
      if (text[i] != QLatin1Char('/') && text[i].category() != QChar::Other_Format) return false;
    }
    return true;
  };
  std::vector<qsizetype> places;
  // Each occurrence of the first part starts a new chain, and the search stops once a chain covers
  // every part.
  for (qsizetype first = text.indexOf(wanted.front()); first >= 0 && places.size() < parts.size();
       first = text.indexOf(wanted.front(), first + 1)) {
    places = {first};
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const qsizetype end = places.back() + wanted[i - 1].size();
      const qsizetype at = text.indexOf(wanted[i], end);
      if (at < 0 || !onlySeparators(end, at)) break;
      places.push_back(at);
    }
  }
  // The answer is then a one-element vector holding the message.
  if (places.size() < parts.size()) return {path + " not shown"};

  struct Drawn {
    qreal left;
    std::string part;
  };
  std::vector<Drawn> drawn;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    QRectF box;
    // A part can be drawn in several glyph runs, so their boxes are joined before the left edge is
    // read.
    for (const QGlyphRun& run :
         layout.glyphRuns(static_cast<int>(places[i]), static_cast<int>(wanted[i].size()))) {
      box |= run.boundingRect();
    }
    drawn.push_back({box.left(), parts[i]});
  }
  // stable_sort keeps text order for parts whose left edges are equal.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Drawn& a, const Drawn& b) { return a.left < b.left; });
  std::vector<std::string> inOrder;
  for (const Drawn& d : drawn) inOrder.push_back(d.part);
  return inOrder;
}

}  // namespace guitest
