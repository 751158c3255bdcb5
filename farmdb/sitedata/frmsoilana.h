#pragma once
// The soil analysis form: whether the chosen farm's soil has been analysed and, if so, the
// calcium carbonate content and nine nutrients, one row per farm in soil_analysis_table.
#include "farmdb/sitedata/analysis_form.h"

namespace farmdb {

class frmsoilana : public AnalysisForm, public NutrientBoxes {
 public:
  explicit frmsoilana(QWidget* parent = nullptr);

  // The soil analysis: its table, columns, boxes and texts.
  static const AnalysisKind& Analysis();

  forms::ComboBox* soil_ana;
  forms::TextBox* ca_car;
  forms::DataSource* Data100;
};

}  // namespace farmdb
