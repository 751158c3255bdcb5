// The analysis form as designed: heading, one row per box (label at the right, box in the
// middle, unit at the left), the buttons in a row at the bottom, and the bound data source.
#include <QLineEdit>
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/form_styles.h"

#include "farmdb/sitedata/analysis_form.h"
#include "platform/forms/builders.h"

namespace farmdb {
namespace {

constexpr int kFormWidth = 6480;
constexpr int kButtonWidth = 1320;
constexpr int kButtonHeight = 495;

// Each row, right to left: the label, the box, the unit.
constexpr RowPlaces kRows{.labelLeft = 4200,
                          .labelWidth = 2160,
                          .boxLeft = 2280,
                          .boxWidth = 1800,
                          .unitLeft = 120,
                          .unitWidth = 2040,
                          .height = 375,
                          .firstTop = 780,
                          .step = 435};

const forms::Style kLabelStyle{QStringLiteral("Simplified Arabic"), 9.75, true, QColor()};
// Numbers show in a Latin face, the answer in an Arabic one.
const forms::Style kBoxStyle{QStringLiteral("MS Sans Serif"), 9.75, false, QColor()};
const forms::Style kListStyle{QStringLiteral("Simplified Arabic"), 9.75, false, QColor()};

// The quantity boxes as bound boxes: each shows its column and hands over the number of its
// text.
std::vector<forms::BoxDecl> QuantityDecls(const AnalysisKind& kind) {
  std::vector<forms::BoxDecl> decls;
  int row = 1;
  for (const AnalysisQuantity& q : kind.quantities) {
    forms::BoxDecl decl = kRows.Declare(row, forms::BoxKind::Text, q.control, q.column,
                                        std::string("Label_") + q.control, q.label);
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
  SetUpDataForm(*this, kind_.formName, kind_.caption);
  const int rows = 1 + static_cast<int>(kind_.quantities.size());
  const int buttonsTop = kRows.Top(rows) + 120;
  SetClientSizeTwips(kFormWidth, buttonsTop + kButtonHeight + 180);

  Title = forms::MakeHeading(this, "Title", kind_.caption, {120, 120, kFormWidth - 240, 540},
                             styles::kTitle);

  Answer = forms::MakeList(this, kind_.answerControl, kRows.Box(0), kListStyle,
                           {kAnalysisYes, kAnalysisNo});
  forms::MakeLabel(this, std::string("Label_") + kind_.answerControl, kind_.answerLabel,
                   kRows.Label(0), kLabelStyle, Answer);

  boxes_.Build(this, kBoxStyle, kLabelStyle);
  int row = 1;
  for (const AnalysisQuantity& q : kind_.quantities) {
    forms::MakeUnit(this, std::string("Unit_") + q.control, q.unit, kRows.Unit(row), kLabelStyle);
    ++row;
  }
  // The copper box shows its text left to right; the others right to left, as the form.
  boxes_.TextBoxOf("cu")->setLayoutDirection(Qt::LeftToRight);

  auto button = [&](const char* name, const char* caption, int left) {
    return forms::MakeButton(this, name, caption, {left, buttonsTop, kButtonWidth, kButtonHeight},
                             styles::kButton);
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
