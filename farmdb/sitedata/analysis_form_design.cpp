// The analysis form as designed: heading, one row per box (label at the right, box in the
// middle, unit at the left), the buttons in a row at the bottom, and the bound data source.
#include <QLineEdit>
#include "farmdb/shell/Module1.h"

#include "farmdb/sitedata/analysis_form.h"
#include "platform/forms/builders.h"
#include "platform/forms/fonts.h"

namespace farmdb {
namespace {

constexpr int kFormWidth = 6480;
constexpr int kFirstRowTop = 780;
constexpr int kRowStep = 435;
constexpr int kBoxHeight = 375;
constexpr int kLabelLeft = 4200;
constexpr int kLabelWidth = 2160;
constexpr int kBoxLeft = 2280;
constexpr int kBoxWidth = 1800;
constexpr int kUnitLeft = 120;
constexpr int kUnitWidth = 2040;
constexpr int kButtonWidth = 1320;
constexpr int kButtonHeight = 495;

int RowTop(int row) { return kFirstRowTop + row * kRowStep; }

forms::Rect BoxPlace(int row) { return {kBoxLeft, RowTop(row), kBoxWidth, kBoxHeight}; }
forms::Rect LabelPlace(int row) { return {kLabelLeft, RowTop(row), kLabelWidth, kBoxHeight}; }
forms::Rect UnitPlace(int row) { return {kUnitLeft, RowTop(row), kUnitWidth, kBoxHeight}; }

const forms::Style kLabelStyle{QStringLiteral("Simplified Arabic"), 9.75, true, QColor()};
// Numbers show in a Latin face, the answer in an Arabic one.
const forms::Style kBoxStyle{QStringLiteral("MS Sans Serif"), 9.75, false, QColor()};
const forms::Style kListStyle{QStringLiteral("Simplified Arabic"), 9.75, false, QColor()};
const forms::Style kButtonStyle{QStringLiteral("Simplified Arabic"), 12, true,
                                forms::Rgb(255, 224, 192)};

// The quantity boxes as bound boxes: each shows its column and hands over the number of its
// text.
std::vector<forms::BoxDecl> QuantityDecls(const AnalysisKind& kind) {
  std::vector<forms::BoxDecl> decls;
  int row = 1;
  for (const AnalysisQuantity& q : kind.quantities) {
    forms::BoxDecl decl;
    decl.control = q.control;
    decl.column = q.column;
    decl.labelName = std::string("Label_") + q.control;
    decl.label = q.label;
    decl.box = BoxPlace(row);
    decl.labelPlace = LabelPlace(row);
    decl.store = forms::Store::Number;
    decls.push_back(std::move(decl));
    ++row;
  }
  return decls;
}

}  // namespace

AnalysisForm::AnalysisForm(const AnalysisKind& kind, QWidget* parent)
    : forms::Form(parent), kind_(kind), boxes_(QuantityDecls(kind)) {
  Build();
  ConnectHandlers();
}

AnalysisForm::~AnalysisForm() = default;

NutrientBoxes::NutrientBoxes(const AnalysisForm* form)
    : ca(form->Quantity("ca")),
      n(form->Quantity("n")),
      p(form->Quantity("p")),
      k(form->Quantity("k")),
      mg(form->Quantity("mg")),
      fe(form->Quantity("fe")),
      zn(form->Quantity("zn")),
      mn(form->Quantity("mn")),
      cu(form->Quantity("cu")) {}

void AnalysisForm::Build() {
  setObjectName(kind_.formName);
  setWindowTitle(kind_.caption);
  SetBorder(forms::Border::FixedSingle, false, false);
  const int rows = 1 + static_cast<int>(kind_.quantities.size());
  const int buttonsTop = RowTop(rows) + 120;
  SetClientSizeTwips(kFormWidth, buttonsTop + kButtonHeight + 180);
  setFont(forms::DesignFont("MS Sans Serif", 8.25));

  Title = forms::MakeLabel(this, "Title", kind_.caption, {120, 120, kFormWidth - 240, 540},
                           {QStringLiteral("Simplified Arabic"), 14.25, true, QColor()});
  Title->setAlignment(Qt::AlignCenter);

  Answer = forms::MakeList(this, kind_.answerControl, BoxPlace(0), kListStyle,
                           {kAnalysisYes, kAnalysisNo});
  forms::MakeLabel(this, std::string("Label_") + kind_.answerControl, kind_.answerLabel,
                   LabelPlace(0), kLabelStyle, Answer);

  boxes_.Build(this, kBoxStyle, kLabelStyle);
  int row = 1;
  for (const AnalysisQuantity& q : kind_.quantities) {
    forms::MakeUnit(this, std::string("Unit_") + q.control, q.unit, UnitPlace(row), kLabelStyle);
    ++row;
  }
  // The copper box shows its text left to right; the others right to left, as the form.
  if (forms::TextBox* cu = boxes_.TextBoxOf("cu")) cu->setLayoutDirection(Qt::LeftToRight);

  auto button = [&](const char* name, const char* caption, int left) {
    return forms::MakeButton(this, name, caption, {left, buttonsTop, kButtonWidth, kButtonHeight},
                             kButtonStyle);
  };
  // From the left: New record, Save, Update, Quit; Delete is never shown.
  NewRec = button("NewRec", "سجل جديد", 240);
  Save = button("Save", "حفظ", 1800);
  Update = button("Update", "تعديل", 3360);
  Quit = button("Quit", "خروج", 4920);
  Delete = button("Delete", "الغاء", 3360);
  Delete->setVisible(false);

  Source = new forms::DataSource(this);
  Source->setObjectName(kind_.sourceName);
  Source->SetDatabase(AppDb);
  Source->SetRecordSource(kind_.table);
  if (kind_.answerBound) Source->Bind(Answer, kind_.answerColumn);
  boxes_.BindTo(*Source);

  // Tab order: the answer, the boxes top to bottom, then the buttons.
  QWidget* previous = Answer;
  for (const AnalysisQuantity& q : kind_.quantities) {
    QWidget* next = boxes_.TextBoxOf(q.control);
    setTabOrder(previous, next);
    previous = next;
  }
  for (QWidget* next : {static_cast<QWidget*>(NewRec), static_cast<QWidget*>(Save),
                        static_cast<QWidget*>(Update), static_cast<QWidget*>(Quit)}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

}  // namespace farmdb
