// The climate grid's window, controls and wiring.
#include <algorithm>
#include <string>

#include "farmdb/climate/climate_columns.h"
#include "farmdb/climate/frmClimate.h"
#include "farmdb/shell/handlers.h"
#include "platform/forms/builders.h"
#include "platform/forms/fonts.h"
#include "platform/forms/twips.h"

namespace farmdb {
namespace {

const forms::Style kButtonStyle{"Simplified Arabic", 12, true, forms::Rgb(255, 224, 192)};
const forms::Style kFormStyle{"MS Sans Serif", 8.25, false, {}};
// The designed client size, in twips; the heading spans its width.
constexpr int kClientWidth = 11250;
constexpr int kClientHeight = 5805;

}  // namespace

frmClimate::frmClimate() {
  setObjectName("frmClimate");
  setWindowTitle("بيانات المناخ");
  SetBorder(forms::Border::Sizable, true, true);
  SetClientSizeTwips(kClientWidth, kClientHeight);
  setFont(forms::DesignFont(kFormStyle.family, kFormStyle.points));
  BuildControls();
  ConnectHandlers();
}

frmClimate::~frmClimate() = default;

void frmClimate::BuildControls() {
  Label1 = forms::MakeHeading(this, "Label1", "بيانات المناخ", {0, 120, kClientWidth, 495},
                              {"Simplified Arabic", 14.25, true, {}});

  Frame1 = forms::MakeFrame(this, "Frame1", "بيانات المناخ", {0, 720, 11175, 3735},
                            {"Times New Roman", 12, true, {}});

  MSFlexGrid2 = new forms::CellGrid(Frame1);
  MSFlexGrid2->setObjectName("MSFlexGrid2");
  MSFlexGrid2->setFont(forms::DesignFont("MS Sans Serif", 8.25));
  MSFlexGrid2->setGeometry(forms::TwipsRect(120, 360, 10995, 3255));
  MSFlexGrid2->SetRows(13);
  MSFlexGrid2->SetCols(1 + kClimateColumnCount);  // the months, then the values
  MSFlexGrid2->SetFixedRows(1);
  MSFlexGrid2->SetFixedCols(1);
  // Headings over two lines, so that the twelve months and nine values show whole.
  MSFlexGrid2->SetWordWrap(true);
  std::string format = kMonthHeading;
  for (const ClimateColumn& column : kClimateColumns) format += std::string("|") + column.heading;
  MSFlexGrid2->SetFormatString(format);
  MSFlexGrid2->setAccessibleName("بيانات المناخ");

  txt = forms::MakeTextBox(Frame1, "txt", {120, 360, 1215, 285}, kFormStyle);
  txt->setVisible(false);

  // The cell editor lies on the form, above the frame and the grid.
  Text1 = forms::MakeTextBox(this, "Text1", {0, 0, 1215, 280}, kFormStyle);
  Text1->setAlignment(Qt::AlignCenter);
  Text1->SetText("Text1");
  Text1->setVisible(false);
  Text1->raise();

  Label4 = forms::MakeLabel(this, "Label4", "", {1440, 4560, 8295, 615}, {"Arial", 12, true, {}});
  Label4->setAlignment(Qt::AlignCenter);
  Label4->setWordWrap(true);

  Save = forms::MakeButton(this, "Save", "حفظ", {6360, 5235, 1695, 495}, kButtonStyle);
  Quit = forms::MakeButton(this, "Quit", "خروج", {3195, 5235, 1695, 495}, kButtonStyle);

  Data7 = new forms::DataSource(this);
  Data7->setObjectName("Data7");
  Data7->SetRecordSource("climate_table");
  Dataref = new forms::DataSource(this);
  Dataref->setObjectName("Dataref");
  Dataref->SetRecordSource("climate_ref_table");
}

void frmClimate::ConnectHandlers() {
  On(MSFlexGrid2, &forms::CellGrid::Click, this, &frmClimate::MSFlexGrid2_Click);
  On(MSFlexGrid2, &forms::CellGrid::Scroll, this, &frmClimate::MSFlexGrid2_Scroll);
  On(MSFlexGrid2, &forms::CellGrid::EditKey, this, &frmClimate::MSFlexGrid2_EditKey);
  On(Text1, &forms::TextBox::Change, this, &frmClimate::Text1_Change);
  On(Text1, &forms::TextBox::LostFocus, this, &frmClimate::Text1_LostFocus);
  Text1->installEventFilter(this);
  On(Save, &forms::CommandButton::Click, this, &frmClimate::Save_Click);
  On(Quit, &forms::CommandButton::Click, this, &frmClimate::Quit_Click);
}

void frmClimate::ShowWholeYear() {
  // The grid grows to its rows and columns; the frame grows with it, the hint and the buttons
  // move down by as much and stay centred, and the form grows to hold them.
  const QRect grid = MSFlexGrid2->geometry();
  const int growWidth = std::max(0, MSFlexGrid2->WholeWidth() - forms::TwipsOf(grid.width()));
  const int growHeight = std::max(0, MSFlexGrid2->WholeHeight() - forms::TwipsOf(grid.height()));
  if (growWidth == 0 && growHeight == 0) return;
  const int dx = forms::Twips(growWidth);
  const int dy = forms::Twips(growHeight);
  MSFlexGrid2->resize(grid.width() + dx, grid.height() + dy);
  Frame1->resize(Frame1->width() + dx, Frame1->height() + dy);
  Label1->resize(Label1->width() + dx, Label1->height());
  for (QWidget* below : std::initializer_list<QWidget*>{Label4, Save, Quit}) {
    below->move(below->x() + dx / 2, below->y() + dy);
  }
  SetClientSizeTwips(kClientWidth + forms::TwipsOf(dx), kClientHeight + forms::TwipsOf(dy));
}

void frmClimate::CloseForm() { Unload(); }

void frmClimate::Quit_Click() { Unload(); }

}  // namespace farmdb
