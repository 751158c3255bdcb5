#pragma once
// The operations report: one kind of the chosen farm's operations between two dates, in the
// kind's grid, and printed.
#include <optional>
#include <string>
#include <vector>

#include "farmdb/operations/report_lines.h"
#include "platform/forms/bound_grid.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/dropdown_list.h"
#include "platform/forms/form.h"
#include "platform/forms/printer.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmRep : public forms::Form {
  Q_OBJECT
 public:
  frmRep();
  ~frmRep() override;

  forms::Label* Label1;
  forms::Label* Label4;
  forms::TextBox* Date1;
  forms::Label* Label2;
  forms::TextBox* Date2;
  forms::Label* Label5;
  forms::DropDownList* OpList;
  forms::CommandButton* Search1;
  forms::CommandButton* Print1;
  forms::CommandButton* Quit;

  forms::DataSource* DataIrr;
  forms::DataSource* DataFer;
  forms::DataSource* DataCare;
  forms::DataSource* DataProtec;
  forms::DataSource* DataDiaTre;
  forms::DataSource* DataHarv;
  forms::BoundGrid* DBGridIrr;
  forms::BoundGrid* DBGridFer;
  forms::BoundGrid* DBGridCare;
  forms::BoundGrid* DBGridProtec;
  forms::BoundGrid* DBGridDiaTre;
  forms::BoundGrid* DBGridHarv;

  // The last record source the form built.
  const std::string& ReportSqlText() const { return ReportSql; }
  // The report's printer (the document it holds is handed over when the form closes).
  forms::Printer& ReportPrinter() { return printer_; }

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void Design();
  // The data source and grid of a kind, by its place in the table of operation kinds.
  std::size_t IndexOf(const OperationKind& kind) const;

  void Date1_LostFocus();
  void Date2_LostFocus();
  void Search1_Click();
  void Print1_Click();
  void Quit_Click();

  // Scrolls a grid to its date column and the columns beside it.
  void ShowFromTheDate(forms::BoundGrid& grid);
  // Tells the user why a grid did not store a change.
  void ReportGridFailure(const db::DbError& error);
  // Hands the printed document over and tells the user where it went.
  void EndReport();

  // One data source and one grid for each kind, in the order of the table of operation kinds.
  std::vector<forms::DataSource*> sources_;
  std::vector<forms::BoundGrid*> grids_;
  std::string ReportSql;
  forms::Printer printer_;
};

// The printer the report goes to: the first printer of the system's list that is the
// system's default; none when no printer is (the current printer then stays).
const forms::PrinterEntry* ChooseReportPrinter(const std::vector<forms::PrinterEntry>& printers);

// Where the report's pages go when no printer is installed: a PDF file beside the database.
std::string ReportPdfPath(const std::string& databasePath);

// Ends the printer's document (draws its pages and hands them over), its progress shown
// meanwhile in a dialog of the owner; nothing when no document is open. Raises PrintError.
std::optional<forms::HandedOver> HandOverReport(forms::Printer& printer, QWidget* owner);

}  // namespace farmdb
