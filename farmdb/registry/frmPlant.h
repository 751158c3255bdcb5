#pragma once
// The start form: the choice of the farm through four linked lists, the farm record with its
// layouts and checks, and its save and update.
#include <cstdint>
#include <memory>
#include <string>

#include "farmdb/registry/farm_rules.h"
#include "farmdb/shell/farm_key.h"
#include "platform/db/recordset.h"
#include "platform/forms/bound_boxes.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/dbcombo.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"
#include "platform/runtime/date.h"

namespace farmdb {

class frmPlant : public forms::Form {
  Q_OBJECT
 public:
  // The load opens the program's database from the named file.
  explicit frmPlant(std::string databaseFile);
  ~frmPlant() override;

  // Empties the farm list's text and the 24 farm boxes.
  void CleanScr();

  // Whether the current layout shows the control.
  bool Shown(const QWidget* control) const { return control->isVisibleTo(this); }

  // Asks whether to go on with a drippers count outside the range; answered No, the focus
  // goes back into the drippers box and the result is true.
  bool DrippersAnsweredNo(const Bounds& range);

  // Heading and frames.
  forms::Label* Label1;
  forms::Frame* Frame1;
  forms::Frame* Frame2;
  forms::CommandButton* a2;
  forms::CommandButton* a3;
  forms::CommandButton* a5;
  forms::CommandButton* a6;
  forms::Label* Label34_0;
  forms::Label* Label35;
  forms::CommandButton* CmdYes11;
  forms::CommandButton* CmdNo11;
  forms::CommandButton* CmdYes22;
  forms::CommandButton* CmdNo22;

  // Selection lists and their labels.
  forms::DbCombo* SecCombo;
  forms::DbCombo* GovCombo;
  forms::DbCombo* DirCombo;
  forms::DbCombo* FrmCombo;
  forms::Label* Label5;
  forms::Label* Label3;
  forms::Label* Label2;
  forms::Label* Label4;

  // The 24 farm boxes (right column, then left column) and their labels.
  forms::TextBox* plantation_date;
  forms::ComboBox* type1;
  forms::TextBox* area1;
  forms::ComboBox* equipment;
  forms::TextBox* plastic_age;
  forms::ComboBox* tunnel_painting;
  forms::ComboBox* mulch_used1;
  forms::ComboBox* water_source;
  forms::ComboBox* organic_manure_name;
  forms::TextBox* organic_manure_qty;
  forms::ComboBox* drainage_system;
  forms::ComboBox* agriculture_method;
  forms::TextBox* nt;
  forms::ComboBox* variety_name;
  forms::TextBox* t_dist;
  forms::TextBox* r_dist;
  forms::ComboBox* irrigation_method;
  forms::TextBox* number_of_dripper;
  forms::TextBox* rate_of_dripper_flow;
  forms::ComboBox* control_of_dripper;
  forms::ComboBox* control_of_water;
  forms::TextBox* user_suggested_interval;
  forms::ComboBox* previous_crop;
  forms::ComboBox* phosphor_fertilizer_name;

  forms::Label* Label7;
  forms::Label* Label21;
  forms::Label* Label8;
  forms::Label* Label22;
  forms::Label* Label23;
  forms::Label* Label28;
  forms::Label* Label27;
  forms::Label* Label13;
  forms::Label* Label16;
  forms::Label* Label18;
  forms::Label* Label15;
  forms::Label* Label26;
  forms::Label* Label10;
  forms::Label* Label6;
  forms::Label* Label9;
  forms::Label* Label11;
  forms::Label* Label14;
  forms::Label* Label12;
  forms::Label* Label24;
  forms::Label* Label25;
  forms::Label* Label17;
  forms::Label* Label29;
  forms::Label* Label19;
  forms::Label* Label20;

  // Unit labels of the area, the manure, the plants and the drippers.
  forms::Label* Label30;
  forms::Label* Label31;
  forms::Label* Label32;
  forms::Label* Label33;

  // The calendar beside the date box, hidden until the date box is clicked. It is made the
  // first time it is needed: every use goes through this.
  forms::Calendar* Calendar1();

  // Action buttons, right to left.
  forms::CommandButton* Quit;
  forms::CommandButton* Delete;
  forms::CommandButton* Update;
  forms::CommandButton* Save;
  forms::CommandButton* NewRec_0;

  // Bound data sources.
  forms::DataSource* Data1;
  forms::DataSource* Data2;
  forms::DataSource* Data3;
  forms::DataSource* Data4;
  forms::DataSource* Data5;
  forms::DataSource* Data6;
  forms::DataSource* Data27;

  // Form-level variables shared by the handlers.
  std::int16_t SelFid = 0;
  std::int16_t NewFid = 0;
  std::string FarmSql;
  std::unique_ptr<db::Recordset> FarmRs;
  rt::Date PlantDate;
  std::int16_t SelectionDone = 0;

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  std::string databaseFile_;
  // The 24 farm boxes, declared once; built, bound, cleared and written from the declaration.
  forms::BoundBoxes farmBoxes_;

  void BuildHeading();
  void BuildSelection();
  void BuildFarmBoxes();
  void BuildButtons();
  // Hides the calendar when it has been made.
  void HideCalendar();
  void ConnectHandlers();

  // Farm selection.
  void SecCombo_Click(short area);
  void GovCombo_Click(short area);
  void DirCombo_Change();
  void FrmCombo_Click(short area);
  void NewRec_Click(int index);

  // Layouts and date entry.
  void type1_Click();
  void irrigation_method_Click();
  void control_of_water_Click();
  void plantation_date_Click();
  void plantation_date_LostFocus();
  void Calendar1_Click();
  void GreenhouseLayout(bool withDripperUnit);
  void OpenFieldLayout(bool withDripperUnit);
  void LoadedFarmLayout();
  void FullLayout(bool withOptionalBoxes);
  void ShowDripBoxes(bool shown);
  void ShowFloodingBoxes(bool shown);
  void SetIrrigationEntries(bool withFlooding);

  // Typing and leaving checks.
  void TypingCheck(forms::TextBox* box, const char* errorText);
  void nt_LostFocus();
  void number_of_dripper_LostFocus();
  void organic_manure_qty_LostFocus();
  void plastic_age_LostFocus();
  void r_dist_LostFocus();
  void t_dist_LostFocus();
  void rate_of_dripper_flow_LostFocus();
  void user_suggested_interval_LostFocus();

  // Save and update.
  void Save_Click();
  void Update_Click();
  // The key of the farm just numbered in the place's governorate and directorate.
  FarmKey NewFarm(const FarmKey& place) const;
  enum class RowWrite { Save, Update };
  // Hands the farm's key, name and the boxes that its type and irrigation store to the row
  // being added or edited.
  void WriteFarmRow(db::Recordset& row, const FarmKey& key, RowWrite write) const;

  // Analysis answers: Yes opens the analysis form, No adds the farm's no-analysis row.
  void CmdYes11_Click();
  void CmdNo11_Click();
  void CmdYes22_Click();
  void CmdNo22_Click();
  void a5_Click();
  void a6_Click();

  // Openers of the other forms.
  void a2_Click();
  void a3_Click();

  // Deleting the chosen farm with all its rows.
  void Delete_Click();

  // Leaving: the question, then the completeness check and the hand-off row.
  void Quit_Click();
  void ConfirmSelection();

  // The menu bar of the forms without a button of their own, and the program's end.
  void BuildMenuBar();

  forms::Calendar* calendar1_ = nullptr;
  // The control the calendar follows in the tab order, as it stood among the form's controls.
  QWidget* calendarTabAfter_ = nullptr;

 public:
  // Openers of the forms without a button: each shows its form modally for the chosen farm.
  void OpenIrr();
  void OpenFer();
  void OpenProtec();
  void OpenCare();
  void OpenDIaTre();
  void OpenHarv();
  void OpenRep();
  void OpenAss();
  // Closes the database and ends the program at once.
  void CloseApp();

  // True when the value is one of the entries 0 to 35 of the named list control.
  bool InList(const std::string& value, const std::string& listName) const;
};

}  // namespace farmdb
