#pragma once
// The single-month climate form: the chosen farm's climate values of one month at a time,
// offered from its governorate's and directorate's reference month when the farm has none,
// stored as a new row by Save or changed by Update. It reports through the toolkit's standard
// message box. No part of the program shows it.
#include <memory>
#include <string>

#include "farmdb/shell/refusal.h"
#include "platform/db/recordset.h"
#include "platform/forms/bound_boxes.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/dropdown_list.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmClm : public forms::Form {
  Q_OBJECT
 public:
  explicit frmClm(QWidget* parent = nullptr);

  // Asks, then deletes the farm's row of the chosen month.
  void DeleteMonth();

  forms::Label* Label1;
  forms::Label* Label4;
  forms::DropDownList* month;

  // The nine value boxes, bound to the columns of the same names.
  forms::TextBox* avg_tc;
  forms::TextBox* avg_rh;
  forms::TextBox* ash;
  forms::TextBox* msh;
  forms::TextBox* ra;
  forms::TextBox* dws;
  forms::TextBox* max_rh;
  forms::TextBox* mws;
  forms::TextBox* nws;
  forms::Label* Label20;

  forms::CommandButton* NewRec;
  forms::CommandButton* Save;
  forms::CommandButton* Update;
  forms::CommandButton* Quit;

  forms::DataSource* Data7;

  // Form-level variables.
  std::string ClimateSql;
  std::unique_ptr<db::Recordset> ClimateRs;

 protected:
  void Form_Load() override;

 private:
  void BuildControls();
  void ConnectHandlers();

  void month_Click();
  void NewRec_Click();
  void Save_Click();
  void Update_Click();
  void Quit_Click();

  // The chosen month's number as SQL writes it.
  std::string M() const;
  std::string MonthRowSql() const;
  std::string ReferenceRowSql() const;
  std::string ReferenceCriterion() const;
  // The checks of Save and Update, in order; the first that fails refuses. Sets ClimateSql to
  // the month's row once every text is a number.
  Refusal MonthRefusal();
  // The farm's key, the month and the nine values, in the order Save and Update write them.
  void WriteMonth(db::Recordset& row) const;
  // Shows a message of the form's own kind.
  void Refuse(const std::string& text);
  void Tell(const std::string& text);

  forms::BoundBoxes boxes_;
};

}  // namespace farmdb
