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

namespace farmdb {

namespace {

// kText leaves every setting at the style's default; kHeading is used only by the Label1 heading.
const forms::Style kText{};
const forms::Style kHeading{QStringLiteral("MS Sans Serif"), 12};

// The grids' place on the form and their height, in twips.
constexpr int kGridLeft = 120;
constexpr int kGridTop = 2040;
// All six grids share this left edge, top and height and differ only in width, so they overlap;
// Form_Load hides them all and Search1_Click shows only the searched kind's grid.
constexpr int kGridHeight = 2535;

}  // namespace

frmRep::frmRep() {
  Design();
  // The print font is set once here, after the controls are built, and is used for every report
  // printed from this form.
  printer_.SetFont(forms::DesignFont(QStringLiteral("Simplified Arabic"), 12));
}

frmRep::~frmRep() = default;

void frmRep::Design() {
  setObjectName(QStringLiteral("frmRep"));
  setWindowTitle(QStringLiteral("تقارير"));
  SetBorder(forms::Border::FixedSingle, false, false);
  SetClientSizeTwips(12135, 5970);

  Label1 = forms::MakeLabel(this, "Label1", "تقارير", {4800, 120, 2535, 435}, kHeading);
  Label1->setAlignment(Qt::AlignCenter);

  Date1 = forms::MakeTextBox(this, "Date1", {8760, 840, 1575, 360}, kText);
  Label4 =
      forms::MakeLabel(this, "Label4", "التاريخ :    من", {10440, 840, 1575, 360}, kText, Date1);
  Date2 = forms::MakeTextBox(this, "Date2", {6480, 840, 1575, 360}, kText);
  Label2 = forms::MakeLabel(this, "Label2", "الى", {8160, 840, 495, 360}, kText, Date2);
  OpList = forms::MakeDropDownList(this, "OpList", {2760, 840, 2295, 360}, kText,
                                   {"رى", "تسميد", "عناية", "وقاية", "تشخيص و علاج", "حصاد"});
  Label5 = forms::MakeLabel(this, "Label5", "العملية", {5160, 840, 1095, 360}, kText, OpList);

  Search1 = forms::MakeButton(this, "Search1", "بحث", {10440, 1380, 1455, 435}, kText);
  Print1 = forms::MakeButton(this, "Print1", "طباعة", {8760, 1380, 1455, 435}, kText);
  Quit = forms::MakeButton(this, "Quit", "خروج", {7080, 1380, 1455, 435}, kText);

  // These point to the named members in the same order as ReportKinds(), so index i fills DataIrr
  // and DBGridIrr for the first kind, and so on; reordering either list pairs a kind with another
  // kind's members.
  forms::DataSource** sources[] = {&DataIrr,    &DataFer,    &DataCare,
                                   &DataProtec, &DataDiaTre, &DataHarv};
  forms::BoundGrid** grids[] = {&DBGridIrr,    &DBGridFer,    &DBGridCare,
                                &DBGridProtec, &DBGridDiaTre, &DBGridHarv};
  for (std::size_t i = 0; i < kKinds; ++i) {
    const ReportKind& kind = ReportKinds()[i];
    auto* source = new forms::DataSource(this);
    source->setObjectName(QString::fromStdString(kind.source));
    source->SetRecordSource(kind.table);  // the whole table until the kind's first search
    auto* grid = new forms::BoundGrid(this);
    grid->setObjectName(QString::fromStdString(kind.grid));
    grid->setGeometry(forms::TwipsRect(kGridLeft, kGridTop, kind.gridWidth, kGridHeight));
    grid->SetCaption(kind.gridCaption);
    grid->SetColumns(kind.columns);
    // Rows may be edited and added from a grid but never deleted; an added row is filled by the
    // defaults Form_Load sets on each grid.
    grid->SetAllowUpdate(true);
    grid->SetAllowAddNew(true);
    grid->SetAllowDelete(false);
    grid->SetFailureReporter([this](const db::DbError& error) { ReportGridFailure(error); });
    grid->SetDataSource(source);
    *sources[i] = source;
    *grids[i] = grid;
    // sources_ and grids_ share the index of ReportKinds(), which lets IndexOf turn a kind into
    // its source and grid.
    sources_[i] = source;
    grids_[i] = grid;
  }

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

std::size_t frmRep::IndexOf(const ReportKind& kind) const {
  // This is a pointer difference into ReportKinds(), so kind must be an element of that array; the
  // third element gives 2.
  return static_cast<std::size_t>(&kind - ReportKinds().data());
}

}  // namespace farmdb
