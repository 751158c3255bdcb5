// The report form's controls: the heading, the dates, the kind list, the buttons, and the six
// data sources with their grids, one place on the form for all six.
#include "farmdb/operations/frmRep.h"
#include "farmdb/operations/operation_id.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/handlers.h"
#include "farmdb/shell/messages.h"
#include "platform/forms/builders.h"
#include "platform/forms/fonts.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/twips.h"
#include "platform/runtime/invariant.h"

namespace farmdb {

namespace {

const forms::Style kText{};
const forms::Style kHeading{QStringLiteral("MS Sans Serif"), 12};

// The form's source or grid of that name, made from the table of operation kinds.
template <typename Control>
Control* Named(const QObject& form, const char* name) {
  auto* control = form.findChild<Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
  rt::Invariant(control != nullptr, "the report has no source or grid of that name");
  return control;
}

// The grids' place on the form and their height, in twips.
constexpr int kGridLeft = 120;
constexpr int kGridTop = 2040;
constexpr int kGridHeight = 2535;

}  // namespace

frmRep::frmRep() {
  Design();
  printer_.SetFont(forms::DesignFont(QStringLiteral("Simplified Arabic"), 12));
}

frmRep::~frmRep() = default;

void frmRep::Design() {
  setObjectName(QStringLiteral("frmRep"));
  setWindowTitle(QStringLiteral("تقارير"));
  SetBorder(forms::Border::FixedSingle, false, false);
  SetClientSizeTwips(12135, 5970);

  Label1 = forms::MakeHeading(this, "Label1", "تقارير", {4800, 120, 2535, 435}, kHeading);

  Date1 = forms::MakeTextBox(this, "Date1", {8760, 840, 1575, 360}, kText);
  Label4 =
      forms::MakeLabel(this, "Label4", "التاريخ :    من", {10440, 840, 1575, 360}, kText, Date1);
  Date2 = forms::MakeTextBox(this, "Date2", {6480, 840, 1575, 360}, kText);
  Label2 = forms::MakeLabel(this, "Label2", "الى", {8160, 840, 495, 360}, kText, Date2);
  std::vector<std::string> opTexts;
  for (const OperationKind& kind : OperationKinds()) opTexts.push_back(kind.report.opText);
  OpList = forms::MakeDropDownList(this, "OpList", {2760, 840, 2295, 360}, kText, opTexts);
  Label5 = forms::MakeLabel(this, "Label5", "العملية", {5160, 840, 1095, 360}, kText, OpList);

  Search1 = forms::MakeButton(this, "Search1", "بحث", {10440, 1380, 1455, 435}, kText);
  Print1 = forms::MakeButton(this, "Print1", "طباعة", {8760, 1380, 1455, 435}, kText);
  Quit = forms::MakeButton(this, "Quit", "خروج", {7080, 1380, 1455, 435}, kText);

  for (const OperationKind& kind : OperationKinds()) {
    auto* source = new forms::DataSource(this);
    source->setObjectName(QString::fromStdString(kind.report.source));
    source->SetRecordSource(kind.table);  // the whole table until the kind's first search
    auto* grid = new forms::BoundGrid(this);
    grid->setObjectName(QString::fromStdString(kind.report.grid));
    grid->setGeometry(forms::TwipsRect(kGridLeft, kGridTop, kind.report.gridWidth, kGridHeight));
    grid->SetCaption(kind.report.gridCaption);
    grid->SetColumns(kind.report.columns);
    grid->SetAllowUpdate(true);
    grid->SetAllowAddNew(true);
    grid->SetFailureReporter([this](const db::DbError& error) { ReportGridFailure(error); });
    grid->SetDataSource(source);
    sources_.push_back(source);
    grids_.push_back(grid);
  }
  // The form's own names for its sources and grids.
  const auto source = [this](const char* name) { return Named<forms::DataSource>(*this, name); };
  const auto grid = [this](const char* name) { return Named<forms::BoundGrid>(*this, name); };
  DataIrr = source("DataIrr");
  DataFer = source("DataFer");
  DataCare = source("DataCare");
  DataProtec = source("DataProtec");
  DataDiaTre = source("DataDiaTre");
  DataHarv = source("DataHarv");
  DBGridIrr = grid("DBGridIrr");
  DBGridFer = grid("DBGridFer");
  DBGridCare = grid("DBGridCare");
  DBGridProtec = grid("DBGridProtec");
  DBGridDiaTre = grid("DBGridDiaTre");
  DBGridHarv = grid("DBGridHarv");

  On(Date1, &forms::TextBox::LostFocus, this, &frmRep::Date1_LostFocus);
  On(Date2, &forms::TextBox::LostFocus, this, &frmRep::Date2_LostFocus);
  On(Search1, &forms::CommandButton::Click, this, &frmRep::Search1_Click);
  On(Print1, &forms::CommandButton::Click, this, &frmRep::Print1_Click);
  On(Quit, &forms::CommandButton::Click, this, &frmRep::Quit_Click);
}

void frmRep::ReportGridFailure(const db::DbError& error) {
  // A row refused for want of an id is told as the operation forms tell it.
  if (error.reason() == kIdsExhausted) {
    forms::MsgBox(kIdsExhausted, forms::MsgButtons::Ok, forms::MsgIcon::Critical, kErrorTitle,
                  this);
    return;
  }
  ReportDatabaseFailure(error);
}

std::size_t frmRep::IndexOf(const OperationKind& kind) const {
  return static_cast<std::size_t>(&kind - OperationKinds().data());
}

}  // namespace farmdb
