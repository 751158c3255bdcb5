// The report on paper: the printer's choice, the kind's lines, and the hand-over of the
// document when the form closes.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "farmdb/operations/frmRep.h"
#include "farmdb/shell/Module1.h"
#include "platform/runtime/bidi_text.h"
#include "farmdb/shell/messages.h"
#include "platform/db/transaction.h"
#include "platform/forms/datasource.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/progress.h"

namespace farmdb {

namespace {

constexpr const char* kSavedToFile = "لا توجد طابعة مثبتة، فحفظ التقرير في الملف: ";
constexpr const char* kPdfName = "تقرير العمليات.pdf";
// Over the bar of a long print, and its button.
constexpr const char* kPrinting = "جاري طباعة التقرير";
constexpr const char* kCancel = "إلغاء";
constexpr const char* kPrintCancelled = "ألغيت الطباعة، فلم يطبع شيء";

// The user cancelled the print.
struct PrintCancelled {};

}  // namespace

const forms::PrinterEntry* ChooseReportPrinter(const std::vector<forms::PrinterEntry>& printers) {
  for (const forms::PrinterEntry& printer : printers) {
    if (printer.isDefault) return &printer;
  }
  return nullptr;
}

std::string ReportPdfPath(const std::string& databasePath) {
  const QFileInfo database(QString::fromStdString(databasePath));
  return QDir(database.absolutePath()).filePath(QString::fromUtf8(kPdfName)).toStdString();
}

void frmRep::Print1_Click() {
  const std::vector<forms::PrinterEntry> printers = forms::Printer::Printers();
  if (const forms::PrinterEntry* chosen = ChooseReportPrinter(printers)) {
    printer_.SetCurrent(chosen->name);
  }

  const OperationKind* kind = OperationKindOfReportText(OpList->Text());
  if (kind == nullptr) return;
  forms::DataSource* source = sources_[IndexOf(*kind)];
  // A kind not searched yet holds its whole table, opened when first asked for.
  if (source->Recordset() == nullptr) source->Refresh();
  // A print that fails half-way is no report: its lines are dropped, and what was printed
  // before it stays.
  const forms::Printer::Mark before = printer_.Here();
  try {
    // The rows are read as one view of the database, under one read lock for the whole walk.
    db::Transaction reading(*AppDb);
    // The dialog lets the grid's events be handled meanwhile: the grid leaves the rows be.
    const forms::DataSource::Walk walk(*source);
    forms::Progress progress(this, kPrinting, kCancel);
    long lines = 0;
    ReportLines(*kind, source->Recordset(), [&](const ReportLine& cells) {
      printer_.PrintCells(cells);
      if (!progress.Step(++lines)) throw PrintCancelled{};
    });
    reading.Commit();
  } catch (const PrintCancelled&) {
    printer_.DiscardSince(before);
    forms::MsgBox(kPrintCancelled, forms::MsgButtons::Ok, forms::MsgIcon::Information, kNoticeTitle,
                  this);
  } catch (const forms::PrintError& error) {
    printer_.DiscardSince(before);
    forms::MsgBox(error.what(), forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle, this);
  } catch (const db::DbError&) {
    printer_.DiscardSince(before);
    throw;  // told by the handler's guard
  }
}

std::optional<forms::HandedOver> HandOverReport(forms::Printer& printer, QWidget* owner) {
  if (!printer.DocumentOpen()) return std::nullopt;
  // Drawing the pages of a long report takes a while: the pointer says so, and the progress
  // once it lasts. Pages given to a printer cannot be taken back, so it has no Cancel.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  forms::Progress progress(owner, kPrinting);
  return printer.EndDoc(
      [&progress](long long done, long long total) { progress.Step(done, total); });
}

void frmRep::EndReport() {
  try {
    const std::optional<forms::HandedOver> handed = HandOverReport(printer_, this);
    if (handed && handed->toFile) {
      // The path reads left to right inside the Arabic sentence, its folders in their order.
      forms::MsgBox(kSavedToFile + rt::IsolatedLeftToRight(handed->where), forms::MsgButtons::Ok,
                    forms::MsgIcon::Information, kNoticeTitle, this);
    }
  } catch (const forms::PrintError& error) {
    forms::MsgBox(error.what(), forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle, this);
  }
}

}  // namespace farmdb
