#pragma once
// How the lines of a printed document stand on its pages, right to left. A line is a list of
// cells from the right edge of the page to the left. A line of one cell runs across the page,
// against its right edge, and goes on below when it is wider than the page. Consecutive lines
// of as many cells (two or more) form a table: each column as wide as its widest cell, a gap
// of four blanks between columns, every cell against the right edge of its column, so that a
// heading stands over its column's values. A table wider than the page keeps its narrow
// columns whole and shares the rest of the width among the wide ones, whose cells then go on
// over several lines. The blanks around a cell's text do not count: the columns space it.
#include <QByteArray>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QIODevice;
class QPainter;

namespace forms {

// Appends a line of cells to `spool` as one line of the spool file: the cells separated by the
// unit separator (a separator within a cell becomes a blank), a line break within a cell kept
// as the line separator U+2028, and the line's end.
void AppendSpoolLine(std::string& spool, const std::vector<std::string>& cells);
// The cells of a line read back from the spool file (its end removed or not).
std::vector<QString> SpooledCells(QByteArray line);

enum class Drawn {
  All,
  NoNewPage,        // a page could not be started: the drawing stopped there
  SpoolUnreadable,  // the spool could not be read a second time
};

// How far a long piece of work has come: done of total.
using ProgressSink = std::function<void(long long done, long long total)>;

// Draws the lines spooled in `spool`, from where it stands, with the painter's font on pages
// of `area` (in the painter's coordinates); the spool is read twice, first to measure the
// tables. `newPage` starts the next page and says whether it could. `progress`, when given, is
// told after each line how many of the bytes of both readings are read.
Drawn DrawSpooledLines(QIODevice& spool, QPainter& painter, const QRectF& area,
                       const std::function<bool()>& newPage, const ProgressSink& progress = {});

}  // namespace forms
