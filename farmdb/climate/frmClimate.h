#pragma once
// The climate grid: twelve months of the chosen farm's climate values, one row per month, one
// column per value, edited through a text box laid over the clicked cell (or over the current
// cell, from the keyboard). The farm is the one the start form's lists show, read at each use.
#include <cstdint>
#include <memory>
#include <string>

#include "farmdb/shell/farm_key.h"
#include "platform/db/recordset.h"
#include "platform/forms/cell_grid.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"

namespace farmdb {

class frmClimate : public forms::Form {
  Q_OBJECT
 public:
  frmClimate();
  ~frmClimate() override;

  // Unloads the form.
  void CloseForm();

  forms::Label* Label1;
  forms::Frame* Frame1;
  forms::CellGrid* MSFlexGrid2;
  forms::TextBox* txt;
  forms::TextBox* Text1;
  forms::Label* Label4;
  forms::CommandButton* Save;
  forms::CommandButton* Quit;
  forms::DataSource* Data7;
  forms::DataSource* Dataref;

  // Form-level variables: the cell the editor was last placed over.
  std::int16_t EditRow = 0;
  std::int16_t EditCol = 0;
  std::string ClimateSql;
  std::unique_ptr<db::Recordset> ClimateRs;

 protected:
  void Form_Load() override;
  // The editor's keys that give the focus back to the grid.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();

  // The farm the start form's lists show now.
  FarmKey CurrentFarm() const;
  // The statements of the farm's rows and of its governorate's and directorate's rows.
  std::string FarmRowsSql() const;
  std::string ReferenceRowsSql() const;
  // Opens ClimateRs on ClimateSql, and points Data7 at it (refreshing it when asked).
  void OpenClimateRs(bool refreshData7);
  // Whose months ClimateRs holds: the farm's own, or its directorate's offered to it.
  enum class MonthValues { Stored, Offered };
  // Writes the records of ClimateRs into the rows of their months.
  void FillGrid(MonthValues values);

  // Grows the grid to show the whole year, and the form around it.
  void ShowWholeYear();
  // Lays the editor over the cell of EditRow and EditCol, named by its month and column.
  void PlaceEditor();
  // The focus goes back to the grid, on the editor's cell.
  void ReturnToGrid();

  void MSFlexGrid2_Click();
  void MSFlexGrid2_EditKey(const std::string& typed);
  void MSFlexGrid2_Scroll();
  void Text1_Change();
  void Text1_LostFocus();
  void Save_Click();
  void Quit_Click();
};

}  // namespace farmdb
