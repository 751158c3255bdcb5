#pragma once
// The operation-form family: a form that logs one kind of dated field operation of the chosen
// farm. It shows the farm's rows of its table one at a time in its bound boxes, moves through
// them, empties the boxes for a new entry, stores them as a new row or over the shown row, and
// deletes the shown row. What differs between the six forms comes from their OperationKind and
// their box declarations; each form adds only its own controls and leave handlers.
#include <optional>
#include <string>
#include <vector>

#include "farmdb/operations/operation_id.h"
#include "farmdb/operations/operation_kind.h"
#include "platform/forms/bound_boxes.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/form.h"

namespace farmdb {

// Shown by Update and Delete when no row is shown (the farm has no row in the table).
inline constexpr const char* kNoShownRow = "لا يوجد سجل معروض";
// The common questions.
inline constexpr const char* kSameDateQuestion = "هناك عملية بنفس التاريخ هل تريدالتسجيل";
inline constexpr const char* kDeleteQuestion = "هل تريد الغاء السجل";

class OperationForm : public forms::Form {
  Q_OBJECT
 public:
  const OperationKind& Kind() const { return kind_; }
  const forms::BoundBoxes& Boxes() const { return boxes_; }

  // The title label and the buttons common to the six forms.
  forms::Label* Label1 = nullptr;
  forms::CommandButton* First = nullptr;
  forms::CommandButton* Last = nullptr;
  forms::CommandButton* Previous = nullptr;
  forms::CommandButton* Next = nullptr;
  forms::CommandButton* Quit = nullptr;
  forms::CommandButton* Delete = nullptr;
  forms::CommandButton* Update = nullptr;
  forms::CommandButton* Save = nullptr;
  forms::CommandButton* NewRec = nullptr;
  // The farm's rows of the form's table.
  forms::DataSource* Data1 = nullptr;

 protected:
  // Builds the form: its title, its boxes in the declared order, the buttons beneath them.
  OperationForm(const OperationKind& kind, std::vector<forms::BoxDecl> boxes,
                QWidget* parent = nullptr);

  void Form_Load() override;

  // The leave checks that the forms' LostFocus handlers of the date and quantity boxes run.
  void DateBoxLeft(forms::TextBox& box);
  void QuantityBoxLeft(forms::TextBox& box);

 private:
  void BuildButtons(int top);
  void SetTabOrder();
  void ConnectHandlers();

  void First_Click();
  void Last_Click();
  void Next_Click();
  void Previous_Click();
  void NewRec_Click();
  void Save_Click();
  void Update_Click();
  void Delete_Click();
  void Quit_Click();

  // The id of the shown row; none when no row is shown.
  std::optional<double> ShownId() const;
  // The tests Save and Update make of the boxes before writing: a date text that is a date, a
  // quantity whose number a double holds. The first that fails shows its message; true then.
  bool RowRefused();
  // The notices and messages of the form, in the standard message box.
  void Tell(const Notice& notice);
  void Refuse(const std::string& text);

  // A leave check refused its box just now, and the button press that took the focus from the
  // box, if any, is no click.
  void RefusedOnLeave();

  OperationKind kind_;
  forms::BoundBoxes boxes_;
  bool refusedOnLeave_ = false;
  bool clickVoided_ = false;
};

}  // namespace farmdb
