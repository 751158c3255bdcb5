#pragma once
// The analysis form that the soil and the water analysis forms share: an answer list ("نعم" or
// "لا") and quantity boxes for the chosen farm's row of the analysis table, with New record,
// Save, Update, Delete and Quit. Each form is a thin class that hands over its AnalysisKind.
#include <memory>
#include <string>

#include "farmdb/sitedata/analysis_kind.h"
#include "platform/db/recordset.h"
#include "platform/forms/bound_boxes.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class AnalysisForm : public forms::Form {
 public:
  explicit AnalysisForm(const AnalysisKind& kind, QWidget* parent = nullptr);
  ~AnalysisForm() override;

  const AnalysisKind& Kind() const { return kind_; }

  // The quantity box of that control name (nullptr for another name).
  forms::TextBox* Quantity(const char* control) const { return boxes_.TextBoxOf(control); }

  forms::Label* Title;
  forms::ComboBox* Answer;  // soil_ana or water_ana
  forms::CommandButton* NewRec;
  forms::CommandButton* Save;
  forms::CommandButton* Update;
  forms::CommandButton* Delete;
  forms::CommandButton* Quit;
  forms::DataSource* Source;  // Data100 or Data101

  // The farm's rows, opened afresh by the load, Save and Update.
  std::unique_ptr<db::Recordset> AnalysisRs;

 protected:
  void Form_Load() override;

 private:
  void Build();
  void ConnectHandlers();

  // The handlers, named here for both forms (soil_ana_Click is Answer_Click, ca_Change and
  // its siblings are Quantity_Change).
  void Answer_Click();
  void Quantity_Change(forms::TextBox* box);
  void NewRec_Click();
  void Save_Click();
  void Update_Click();
  // Shows the typing check's message for a quantity beyond the range of a number; true then.
  bool QuantityRefused() const;
  void Delete_Click();
  void Quit_Click();

  // The quantity boxes are disabled when the answer is exactly "لا", enabled otherwise.
  void ApplyEnablingRule();
  // The farm key, then the answer and each quantity box whose text is not empty.
  void WriteFilled(db::Recordset& row) const;

  const AnalysisKind& kind_;
  forms::BoundBoxes boxes_;
};

// The nine nutrient boxes that both analyses ask for, under the names both forms give them.
// A form derives from it after AnalysisForm, whose boxes it names.
struct NutrientBoxes {
  explicit NutrientBoxes(const AnalysisForm* form);

  forms::TextBox* ca;
  forms::TextBox* n;
  forms::TextBox* p;
  forms::TextBox* k;
  forms::TextBox* mg;
  forms::TextBox* fe;
  forms::TextBox* zn;
  forms::TextBox* mn;
  forms::TextBox* cu;
};

}  // namespace farmdb
