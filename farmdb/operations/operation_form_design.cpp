// The operation form as designed: the title at the top, the boxes of the form in their rows,
// the five action buttons and beneath them the four moving buttons.
#include <QAbstractItemView>
#include <algorithm>
#include <utility>

#include "farmdb/operations/operation_form.h"
#include "farmdb/operations/operation_layout.h"
#include "farmdb/shell/form_styles.h"
#include "farmdb/shell/handlers.h"
#include "platform/forms/fonts.h"

namespace farmdb {
namespace {

const forms::Style kTitleStyle{QStringLiteral("MS Sans Serif"), 12, false, QColor()};
const forms::Style kLabelStyle{QStringLiteral("Simplified Arabic"), 12, true, QColor()};
const forms::Style kBoxStyle{QStringLiteral("MS Sans Serif"), 10, false, QColor()};

constexpr int kMargin = 120;
constexpr int kButtonWidth = 1350;
constexpr int kButtonHeight = 480;
constexpr int kButtonGap = 120;

// The lowest edge of the declared boxes.
int BoxesBottom(const std::vector<forms::BoxDecl>& decls) {
  int bottom = 0;
  for (const forms::BoxDecl& decl : decls) {
    bottom = std::max(bottom, decl.box.top + decl.box.height);
  }
  return bottom;
}

}  // namespace

OperationForm::OperationForm(const OperationKind& kind, std::vector<forms::BoxDecl> boxes,
                             QWidget* parent)
    : forms::Form(parent), kind_(kind), boxes_(std::move(boxes)) {
  setObjectName(QString::fromStdString(kind_.name));
  setWindowTitle(QString::fromStdString(kind_.caption));
  SetBorder(forms::Border::FixedSingle, false, false);
  setFont(forms::DesignFont(styles::kForm.family, styles::kForm.points));

  Data1 = new forms::DataSource(this);
  Data1->setObjectName("Data1");
  Data1->SetRecordSource(kind_.table);

  Label1 = forms::MakeLabel(this, "Label1", kind_.caption,
                            {kMargin, 120, oplayout::kFormWidth - 2 * kMargin, 540}, kTitleStyle);
  Label1->setAlignment(Qt::AlignCenter);

  boxes_.Build(this, kBoxStyle, kLabelStyle);
  boxes_.BindTo(*Data1);
  // The labels align their text to the right, against their boxes.
  for (const forms::BoxDecl& decl : boxes_.Decls()) {
    boxes_.LabelOf(decl.control)->setAlignment(Qt::AlignRight | Qt::AlignAbsolute |
                                               Qt::AlignVCenter);
  }
  // A list's entries may be longer than its box: its drop-down shows them whole.
  for (const forms::BoxDecl& decl : boxes_.Decls()) {
    if (forms::ComboBox* list = boxes_.ListOf(decl.control)) {
      list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 24);
    }
  }

  const int actionsTop = BoxesBottom(boxes_.Decls()) + 300;
  BuildButtons(actionsTop);
  SetClientSizeTwips(oplayout::kFormWidth, actionsTop + 2 * kButtonHeight + kButtonGap + 240);

  SetTabOrder();

  if (!kind_.formRightToLeft) {
    // The form itself runs left to right; each of its controls keeps right to left.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      child->setLayoutDirection(Qt::RightToLeft);
    }
    setLayoutDirection(Qt::LeftToRight);
  }
  ConnectHandlers();
}

void OperationForm::BuildButtons(int top) {
  // Right to left from the form's right edge: the action row, then the moving row beneath.
  auto place = [](int index, int rowTop) {
    const int right = oplayout::kFormWidth - kMargin;
    return forms::Rect{right - (index + 1) * kButtonWidth - index * kButtonGap, rowTop,
                       kButtonWidth, kButtonHeight};
  };
  Quit = forms::MakeButton(this, "Quit", "خروج", place(0, top), styles::kButton);
  Delete = forms::MakeButton(this, "Delete", "الغاء", place(1, top), styles::kButton);
  Update = forms::MakeButton(this, "Update", "تعديل", place(2, top), styles::kButton);
  Save = forms::MakeButton(this, "Save", "حفظ", place(3, top), styles::kButton);
  NewRec = forms::MakeButton(this, "NewRec", "سجل جديد", place(4, top), styles::kButton);
  const int movingTop = top + kButtonHeight + kButtonGap;
  First = forms::MakeButton(this, "First", "اول", place(0, movingTop), styles::kButton);
  Last = forms::MakeButton(this, "Last", "اخر", place(1, movingTop), styles::kButton);
  Previous = forms::MakeButton(this, "Previous", "سابق", place(2, movingTop), styles::kButton);
  Next = forms::MakeButton(this, "Next", "لاحق", place(3, movingTop), styles::kButton);
}

void OperationForm::SetTabOrder() {
  // The boxes from the top, each row right to left, then the action and the moving buttons.
  std::vector<const forms::BoxDecl*> order;
  for (const forms::BoxDecl& decl : boxes_.Decls()) order.push_back(&decl);
  std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
    if (a->box.top != b->box.top) return a->box.top < b->box.top;
    return a->box.left > b->box.left;
  });
  std::vector<QWidget*> chain;
  for (const forms::BoxDecl* decl : order) chain.push_back(boxes_.Widget(decl->control));
  for (QWidget* button : std::initializer_list<QWidget*>{Quit, Delete, Update, Save, NewRec, First,
                                                         Last, Previous, Next}) {
    chain.push_back(button);
  }
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void OperationForm::ConnectHandlers() {
  using Handler = void (OperationForm::*)();
  const std::pair<forms::CommandButton*, Handler> buttons[] = {
      {First, &OperationForm::First_Click},   {Last, &OperationForm::Last_Click},
      {Next, &OperationForm::Next_Click},     {Previous, &OperationForm::Previous_Click},
      {NewRec, &OperationForm::NewRec_Click}, {Save, &OperationForm::Save_Click},
      {Update, &OperationForm::Update_Click}, {Delete, &OperationForm::Delete_Click},
      {Quit, &OperationForm::Quit_Click},
  };
  for (const auto& [button, handler] : buttons) {
    // A press whose focus change a leave check refused is no click: the user first corrects
    // the box that was emptied.
    connect(button, &QAbstractButton::pressed, this, [this] {
      clickVoided_ = refusedOnLeave_;
      refusedOnLeave_ = false;
    });
    connect(button, &forms::CommandButton::Click, this, Guarded([this, h = handler] {
              if (std::exchange(clickVoided_, false)) return;
              (this->*h)();
            }));
  }
}

}  // namespace farmdb
