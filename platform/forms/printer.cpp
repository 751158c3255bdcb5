#include "platform/forms/printer.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include "platform/forms/fonts.h"
#include "platform/forms/page_lines.h"
#include "platform/runtime/bidi_text.h"

namespace forms {

namespace {

// Lines are gathered in memory and written to the spool in blocks of this size.
constexpr std::size_t kSpoolBlock = 64 * 1024;
constexpr double kMarginMm = 15.0;

std::string SpoolFailure(const QFileDevice& file) {
  return "تعذر حفظ سطور الطباعة في ملف مؤقت: " + rt::Isolated(file.errorString().toStdString());
}

}  // namespace

std::string UnusedFileName(const std::string& path) {
  const QString given = QString::fromStdString(path);
  if (!QFileInfo::exists(given)) return path;
  const QFileInfo info(given);
  const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
  const QString stem = given.left(given.size() - suffix.size());
  for (int n = 2;; ++n) {
    const QString candidate = stem + QStringLiteral(" (%1)").arg(n) + suffix;
    if (!QFileInfo::exists(candidate)) return candidate.toStdString();
  }
}

Printer::Printer() : font_(DesignFont(QStringLiteral("Simplified Arabic"), 12)) {
  const std::vector<PrinterEntry> printers = Printers();
  for (const PrinterEntry& p : printers) {
    if (p.isDefault) current_ = p.name;
  }
  if (current_.empty() && !printers.empty()) current_ = printers.front().name;
}

Printer::~Printer() {
  // The owner ends its document and tells the user where it went; a document still open
  // here is handed over all the same rather than lost.
  try {
    EndDoc();
  } catch (const PrintError&) {
    // No one is left to tell: the program is closing.
  }
}

namespace {

std::function<std::vector<PrinterEntry>()>& PrinterList() {
  static std::function<std::vector<PrinterEntry>()> list;
  return list;
}

}  // namespace

void Printer::SetPrinterList(std::function<std::vector<PrinterEntry>()> list) {
  PrinterList() = std::move(list);
}

std::vector<PrinterEntry> Printer::Printers() {
  if (PrinterList()) return PrinterList()();
  std::vector<PrinterEntry> list;
  const QString defaultName = QPrinterInfo::defaultPrinterName();
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    list.push_back({name.toStdString(), name == defaultName});
  }
  return list;
}

void Printer::StartDoc() {
  auto spool = std::make_unique<QTemporaryFile>();
  if (!spool->open()) throw PrintError(SpoolFailure(*spool));
  if (current_.empty()) {
    if (pdfFile_.empty()) throw PrintError("لا توجد طابعة مثبتة ولا ملف تحفظ فيه الصفحات");
    // The file is made now, so that a folder that cannot take it is known at once.
    const std::string path = UnusedFileName(pdfFile_);
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
      throw PrintError("تعذر إنشاء الملف " + rt::IsolatedLeftToRight(path) + ": " +
                       rt::Isolated(file.errorString().toStdString()));
    }
    target_ = path;
    toFile_ = true;
  } else {
    target_ = current_;
    toFile_ = false;
  }
  spool_ = std::move(spool);
  lines_ = 0;
  spoolBytes_ = 0;
  ++document_;
}

void Printer::Print(const std::string& line) { PrintCells({line}); }

void Printer::PrintCells(const std::vector<std::string>& cells) {
  if (!spool_) StartDoc();
  // The line and its end go to the spool; a long run of lines is written block by block.
  AppendSpoolLine(block_, cells);
  ++lines_;
  if (block_.size() >= kSpoolBlock) {
    const auto written = spool_->write(block_.data(), static_cast<qint64>(block_.size()));
    const bool ok = written == static_cast<qint64>(block_.size());
    block_.clear();
    if (!ok) throw PrintError(SpoolFailure(*spool_));
    spoolBytes_ += written;
  }
}

Printer::Mark Printer::Here() const {
  if (!spool_) return {};
  return {document_, spoolBytes_ + static_cast<long long>(block_.size()), lines_};
}

void Printer::DiscardSince(const Mark& mark) {
  if (!spool_) return;
  if (mark.document != document_) {
    KillDoc();
    return;
  }
  if (mark.bytes >= spoolBytes_) {
    block_.resize(static_cast<std::size_t>(mark.bytes - spoolBytes_));
  } else {
    block_.clear();
    if (!spool_->resize(mark.bytes) || !spool_->seek(mark.bytes)) {
      KillDoc();
      return;
    }
    spoolBytes_ = mark.bytes;
  }
  lines_ = mark.lines;
}

void Printer::KillDoc() {
  if (!spool_) return;
  block_.clear();
  spool_.reset();
  if (toFile_) QFile::remove(QString::fromStdString(target_));
  lines_ = 0;
  spoolBytes_ = 0;
}

std::optional<HandedOver> Printer::EndDoc(const ProgressSink& progress) {
  if (!spool_) return std::nullopt;
  std::unique_ptr<QTemporaryFile> spool = std::move(spool_);
  HandedOver handed{toFile_, target_, lines_};
  lines_ = 0;
  spoolBytes_ = 0;
  if (!block_.empty()) {
    const auto size = static_cast<qint64>(block_.size());
    const bool ok = spool->write(block_.data(), size) == size;
    block_.clear();
    if (!ok) throw PrintError(SpoolFailure(*spool));
  }
  if (!spool->flush() || !spool->seek(0)) {
    if (handed.toFile) QFile::remove(QString::fromStdString(handed.where));
    throw PrintError(SpoolFailure(*spool));
  }

  QPrinter printer(QPrinter::HighResolution);
  if (handed.toFile) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(handed.where));
  } else {
    printer.setPrinterName(QString::fromStdString(handed.where));
  }
  printer.setDocName(QStringLiteral("OrvaneDb"));
  printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                         QPageLayout::Millimeter);

  // A document that cannot be handed over leaves no half-written file behind.
  const auto fail = [&handed](const std::string& why) {
    if (handed.toFile) QFile::remove(QString::fromStdString(handed.where));
    throw PrintError(why);
  };
  QPainter painter;
  if (!painter.begin(&printer)) {
    fail(handed.toFile ? "تعذر كتابة الملف " + handed.where
                       : "رفضت الطابعة " + handed.where + " المستند");
  }
  painter.setFont(QFont(font_, &printer));
  painter.setLayoutDirection(Qt::RightToLeft);
  const QRectF area(QPointF(0, 0),
                    printer.pageLayout().paintRectPixels(printer.resolution()).size());

  // The lines right to left against the right margin, a table's columns aligned
  // (page_lines.h); a line wider than the page goes on below rather than off the paper.
  switch (DrawSpooledLines(
      *spool, painter, area, [&printer] { return printer.newPage(); }, progress)) {
    case Drawn::All:
      break;
    case Drawn::NoNewPage:
      painter.end();
      fail("تعذر بدء صفحة جديدة في " + handed.where);
      break;
    case Drawn::SpoolUnreadable:
      painter.end();
      fail(SpoolFailure(*spool));
      break;
  }
  if (!painter.end()) fail("تعذر تسليم المستند إلى " + handed.where);
  return handed;
}

}  // namespace forms
