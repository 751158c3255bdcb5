#include "platform/forms/page_lines.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <numeric>

namespace forms {

namespace {

constexpr char kCellSeparator = '\x1f';
constexpr const char* kLineSeparator = "\xE2\x80\xA8";  // U+2028 in UTF-8
constexpr std::size_t kMinTableCells = 2;
// A line width no cell reaches (device units: some 800 inches at 1200 dots an inch).
constexpr double kUnbounded = 1.0e6;

// A run of consecutive lines of as many cells: the natural width of each column, then its
// width and right edge on the page.
struct Table {
  std::vector<double> widths;
  std::vector<double> rights;
};

// What a cell shows: its text without the blanks around it.
QString Shown(const QString& cell) { return cell.trimmed(); }

// The columns' widths on a page of that width: their natural widths when they fit; else the
// narrow ones keep theirs and the wide ones share what is left evenly.
std::vector<double> FitToPage(const std::vector<double>& natural, double page, double gap) {
  const std::size_t n = natural.size();
  double room = std::max(page - gap * static_cast<double>(n - 1), static_cast<double>(n));
  if (std::accumulate(natural.begin(), natural.end(), 0.0) <= room) return natural;
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&natural](std::size_t a, std::size_t b) { return natural[a] < natural[b]; });
  std::vector<double> widths(n);
  std::size_t left = n;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t col = order[k];
    const double share = room / static_cast<double>(left);
    if (natural[col] > share) {
      for (std::size_t rest = k; rest < n; ++rest) widths[order[rest]] = share;
      break;
    }
    widths[col] = natural[col];
    room -= natural[col];
    --left;
  }
  return widths;
}

// Lays out a text right to left within a width; returns its height.
double LayOut(QTextLayout& layout, const QString& text, double width, double lineHeight) {
  layout.setText(text);
  layout.beginLayout();
  double height = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height));
    height += std::max(line.height(), lineHeight);
  }
  layout.endLayout();
  return std::max(height, lineHeight);
}

class PageWriter {
 public:
  PageWriter(QPainter& painter, const QRectF& area, std::function<bool()> newPage)
      : painter_(painter),
        area_(area),
        newPage_(std::move(newPage)),
        metrics_(painter.font(), painter.device()),
        lineHeight_(metrics_.lineSpacing()),
        gap_(metrics_.horizontalAdvance(QStringLiteral("    "))) {
    option_ = QTextOption(Qt::AlignRight | Qt::AlignAbsolute);
    option_.setTextDirection(Qt::RightToLeft);
    option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption unbroken = option_;
    unbroken.setWrapMode(QTextOption::NoWrap);
    measure_.setFont(painter.font());
    measure_.setTextOption(unbroken);
    measure_.setCacheEnabled(false);
  }

  // The tables of the document, measured over all their lines.
  void Measure(QIODevice& spool, const std::function<void()>& lineRead) {
    std::size_t run = 0;
    while (!spool.atEnd()) {
      const std::vector<QString> cells = SpooledCells(spool.readLine());
      lineRead();
      if (cells.size() < kMinTableCells) {
        run = 0;
        continue;
      }
      if (cells.size() != run) {
        run = cells.size();
        tables_.push_back(Table{std::vector<double>(run, 0.0), {}});
      }
      std::vector<double>& widths = tables_.back().widths;
      for (std::size_t i = 0; i < run; ++i) {
        widths[i] = std::max(widths[i], NaturalWidth(Shown(cells[i])));
      }
    }
    for (Table& table : tables_) {
      table.widths = FitToPage(table.widths, area_.width(), gap_);
      double right = area_.right();
      for (const double width : table.widths) {
        table.rights.push_back(right);
        right -= width + gap_;
      }
    }
  }

  bool Draw(QIODevice& spool, const std::function<void()>& lineRead) {
    // The runs of lines are read as Measure read them: the n-th run is the n-th table.
    std::size_t run = 0;
    std::size_t next = 0;
    const Table* table = nullptr;
    while (!spool.atEnd()) {
      const std::vector<QString> cells = SpooledCells(spool.readLine());
      lineRead();
      if (cells.size() < kMinTableCells) {
        run = 0;
        if (!DrawLine(cells.front())) return false;
        continue;
      }
      if (cells.size() != run) {
        run = cells.size();
        table = &tables_.at(next++);
      }
      if (!DrawRow(cells, *table)) return false;
    }
    return true;
  }

 private:
  // The width of the widest of the text's lines, laid out as it is drawn.
  double NaturalWidth(const QString& text) {
    measure_.setText(text);
    measure_.beginLayout();
    double widest = 0;
    for (QTextLine line = measure_.createLine(); line.isValid(); line = measure_.createLine()) {
      line.setLineWidth(kUnbounded);
      widest = std::max(widest, line.naturalTextWidth());
    }
    measure_.endLayout();
    // A device unit more, so that a cell as wide as its column is never broken.
    return std::ceil(widest) + 1;
  }

  bool DrawLine(const QString& text) {
    Layouts(1);
    const double height = LayOut(layouts_[0], text, area_.width(), lineHeight_);
    if (!Room(height)) return false;
    layouts_[0].draw(&painter_, QPointF(area_.left(), area_.top() + y_));
    y_ += height;
    return true;
  }

  bool DrawRow(const std::vector<QString>& cells, const Table& table) {
    Layouts(cells.size());
    double height = lineHeight_;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      height = std::max(height, LayOut(layouts_[i], Shown(cells[i]), table.widths[i], lineHeight_));
    }
    if (!Room(height)) return false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const double left = table.rights[i] - table.widths[i];
      layouts_[i].draw(&painter_, QPointF(left, area_.top() + y_));
    }
    y_ += height;
    return true;
  }

  // A new page when the page has no room for a line of that height (a line on an empty page
  // stays there, whatever its height).
  bool Room(double height) {
    if (y_ > 0 && y_ + height > area_.height()) {
      if (!newPage_()) return false;
      y_ = 0;
    }
    return true;
  }

  void Layouts(std::size_t count) {
    while (layouts_.size() < count) {
      layouts_.emplace_back();
      layouts_.back().setFont(painter_.font());
      layouts_.back().setTextOption(option_);
      layouts_.back().setCacheEnabled(false);
    }
  }

  QPainter& painter_;
  QRectF area_;
  std::function<bool()> newPage_;
  QFontMetricsF metrics_;
  double lineHeight_;
  double gap_;
  QTextOption option_;
  QTextLayout measure_;
  std::vector<Table> tables_;
  std::deque<QTextLayout> layouts_;
  double y_ = 0;
};

// The cells with a line break within a cell as the line separator and a separator within a
// cell as a blank.
void AppendWithCare(std::string& spool, const std::vector<std::string>& cells) {
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) spool.push_back(kCellSeparator);
    const std::string& cell = cells[c];
    for (std::size_t i = 0; i < cell.size(); ++i) {
      const char ch = cell[i];
      if (ch == '\r' || ch == '\n') {
        if (ch == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n') ++i;
        spool.append(kLineSeparator);
      } else {
        spool.push_back(ch == kCellSeparator ? ' ' : ch);
      }
    }
  }
}

}  // namespace

void AppendSpoolLine(std::string& spool, const std::vector<std::string>& cells) {
  // The cells as they are; a line break or a separator within a cell is rare, and only then
  // is the line written again with care.
  const std::size_t start = spool.size();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) spool.push_back(kCellSeparator);
    spool.append(cells[i]);
  }
  const char* written = spool.data() + start;
  const std::size_t size = spool.size() - start;
  std::size_t separators = 0;
  for (const char* at = written;
       (at = static_cast<const char*>(std::memchr(at, kCellSeparator, size - (at - written)))) !=
       nullptr;
       ++at) {
    ++separators;
  }
  if (std::memchr(written, '\n', size) != nullptr || std::memchr(written, '\r', size) != nullptr ||
      separators + 1 != std::max<std::size_t>(cells.size(), 1)) {
    spool.resize(start);
    AppendWithCare(spool, cells);
  }
  spool.push_back('\n');
}

std::vector<QString> SpooledCells(QByteArray line) {
  if (line.endsWith('\n')) line.chop(1);
  std::vector<QString> cells;
  qsizetype start = 0;
  for (qsizetype at = line.indexOf(kCellSeparator); at >= 0;
       at = line.indexOf(kCellSeparator, start)) {
    cells.push_back(QString::fromUtf8(line.mid(start, at - start)));
    start = at + 1;
  }
  cells.push_back(QString::fromUtf8(line.mid(start)));
  return cells;
}

Drawn DrawSpooledLines(QIODevice& spool, QPainter& painter, const QRectF& area,
                       const std::function<bool()>& newPage, const ProgressSink& progress) {
  const qint64 start = spool.pos();
  const qint64 size = std::max<qint64>(spool.size() - start, 0);
  // The first reading counts the first half of the bytes, the second the rest.
  const auto measured = [&] {
    if (progress) progress(spool.pos() - start, 2 * size);
  };
  const auto drawn = [&] {
    if (progress) progress(size + spool.pos() - start, 2 * size);
  };
  PageWriter writer(painter, area, newPage);
  writer.Measure(spool, measured);
  if (!spool.seek(start)) return Drawn::SpoolUnreadable;
  return writer.Draw(spool, drawn) ? Drawn::All : Drawn::NoNewPage;
}

}  // namespace forms
