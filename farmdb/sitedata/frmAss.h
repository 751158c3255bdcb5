#pragma once
// The site assessment form: the chosen farm's one assessment row, stored by Save with no check
// but that every number is one a double holds, edited by Update after four range tests and
// that one, removed by Delete. It reports through the
// toolkit's standard message box.
#include <memory>

#include "farmdb/shell/refusal.h"
#include "platform/db/recordset.h"
#include "platform/forms/bound_boxes.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmAss : public forms::Form {
  Q_OBJECT
 public:
  explicit frmAss(QWidget* parent = nullptr);

  // Empties the eight boxes.
  void CleanFields();

  forms::Label* Label1;

  // The data boxes, in the order Save and Update write them.
  forms::TextBox* Boron;
  forms::TextBox* RSC;
  forms::TextBox* Chloride_sulphate;
  forms::TextBox* SAR;
  forms::TextBox* Profile_depth;
  forms::TextBox* Ca_carbonate;
  forms::TextBox* Max_d_tc_ss;
  forms::TextBox* Min_d_rh_ss;

  forms::CommandButton* Save;
  forms::CommandButton* Update;
  forms::CommandButton* Delete;
  forms::CommandButton* Quit;

  // The farm's assessment row.
  forms::DataSource* Data8;

  // The recordset of the last Save or Update.
  std::unique_ptr<db::Recordset> AssessmentRs;

 protected:
  void Form_Load() override;

 private:
  void BuildBoxes();
  void BuildButtons();
  void ConnectHandlers();

  void Save_Click();
  void Update_Click();
  void Delete_Click();
  void Quit_Click();

  // The first of the four range tests of an update that fails, as its message, then the test
  // of every number.
  Refusal UpdateRefusal() const;
  // The numeric message when a box stored as a number holds a number no double holds.
  Refusal NumberRefusal() const;
  // Hands the farm's key and the eight boxes to the row being added or edited.
  void WriteAssessment(db::Recordset& row) const;

  forms::BoundBoxes boxes_;
};

}  // namespace farmdb
