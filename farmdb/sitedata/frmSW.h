#pragma once
// The soil and water data form: the chosen farm's soil row and irrigation-water salinity,
// checked while typed and when a box is left, stored by Save and edited by Update.
#include <memory>
#include <string>

#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/refusal.h"
#include "platform/db/recordset.h"
#include "platform/forms/bound_boxes.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmSW : public forms::Form {
  Q_OBJECT
 public:
  explicit frmSW(QWidget* parent = nullptr);
  ~frmSW() override;

  // Empties the nine boxes.
  void CleanFields();

  forms::Label* Label1;

  // The data boxes: soil texture, pH, soil salinity, ground-water level and water salinity
  // on the right; field capacity, wilting point, saturation and bulk density on the left.
  forms::ComboBox* texture;
  forms::TextBox* ph;
  forms::TextBox* ec;
  forms::TextBox* water_table_level;
  forms::TextBox* eciw;
  forms::TextBox* fc;
  forms::TextBox* pwp;
  forms::TextBox* sp;
  forms::TextBox* sbd;

  forms::CommandButton* Save;
  forms::CommandButton* Update;
  forms::CommandButton* Delete;
  forms::CommandButton* Quit;

  // The farm's soil row and water row.
  forms::DataSource* Data5;
  forms::DataSource* Data6;

  // The recordsets of the last Save or Update.
  std::unique_ptr<db::Recordset> SoilRs;
  std::unique_ptr<db::Recordset> WaterRs;

 protected:
  void Form_Load() override;

 private:
  void BuildBoxes();
  void BuildButtons();
  void ConnectHandlers();

  // Typing checks: a text that is not numeric is reported.
  void TypingCheck(forms::TextBox* box, const char* errorText);

  // Focus-leave checks.
  void ph_LostFocus();
  void ec_LostFocus();
  void eciw_LostFocus();
  void fc_LostFocus();
  void pwp_LostFocus();
  void sp_LostFocus();
  void sbd_LostFocus();

  void Save_Click();
  void Update_Click();
  void Delete_Click();
  void Quit_Click();

  // Whether the texture is empty or one of the texture list's entries.
  bool TextureInList() const;
  // The first refusal of the soil boxes' checks (a save's texts or an update's) and of the
  // water box's check.
  Refusal SoilRefusal(bool forUpdate) const;
  Refusal WaterRefusal() const;
  // Hands the key and the boxes' values to the row being added or edited.
  void WriteSoil(db::Recordset& row, const FarmKey& key) const;
  void WriteWater(db::Recordset& row, const FarmKey& key) const;

  forms::BoundBoxes soilBoxes_;
  forms::BoundBoxes waterBoxes_;
};

}  // namespace farmdb
