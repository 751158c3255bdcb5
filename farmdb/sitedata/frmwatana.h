#pragma once
// The water analysis form: whether the chosen farm's irrigation water has been analysed and,
// if so, nine nutrients, one row per farm in water_analysis_table. Its answer list is not
// bound: the load alone fills it.
#include "farmdb/sitedata/analysis_form.h"

namespace farmdb {

class frmwatana : public AnalysisForm, public NutrientBoxes {
 public:
  explicit frmwatana(QWidget* parent = nullptr);

  // The water analysis: its table, columns, boxes and texts.
  static const AnalysisKind& Analysis();

  forms::ComboBox* water_ana;
  forms::DataSource* Data101;
};

}  // namespace farmdb
