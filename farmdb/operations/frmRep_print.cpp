// The report on paper: the printer's choice, the kind's lines, and the hand-over of the
// document when the form closes.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "farmdb/operations/frmRep.h"
#include "farmdb/shell/Module1.h"
#include "platform/db/transaction.h"
#include "platform/forms/msgbox.h"

namespace farmdb {

namespace {

constexpr const char* kErrorTitle = "خــــطـــــأ";
constexpr const char* kNoticeTitle = "معلومة";
constexpr const char* kSavedToFile = "لا توجد طابعة مثبتة، فحفظ التقرير في الملف: ";
constexpr const char* kPdfName = "تقرير العمليات.pdf";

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

  const ReportKind* kind = ReportKindOf(OpList->Text());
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
    ReportLines(*kind, source->Recordset(),
                [this](const ReportLine& cells) { printer_.PrintCells(cells); });
    reading.Commit();
  } catch (const forms::PrintError& error) {
    printer_.DiscardSince(before);
    forms::MsgBox(error.what(), forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle, this);
  } catch (const db::DbError&) {
    printer_.DiscardSince(before);
    throw;  // told by the handler's guard
  }
}

void frmRep::EndReport() {
  try {
    std::optional<forms::HandedOver> handed;
    {
      // Drawing the pages of a long report takes a while: the pointer says so meanwhile.
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
      } restore;
      handed = printer_.EndDoc();
    }
    if (handed && handed->toFile) {
      forms::MsgBox(kSavedToFile + handed->where, forms::MsgButtons::Ok,
                    forms::MsgIcon::Information, kNoticeTitle, this);
    }
  } catch (const forms::PrintError& error) {
    forms::MsgBox(error.what(), forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle, this);
  }
}

}  // namespace farmdb
