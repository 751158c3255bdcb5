#pragma once
// An operation form on its own database, opened directly for a fixed chosen farm, with the
// steps a user takes on it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "farmdb/operations/operation_form.h"
#include "farmdb/shell/farm_key.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/dialogs.h"
#include "tests/support_gui/farm_forms.h"

class QAbstractButton;

namespace optest {

using FormMaker = std::function<std::unique_ptr<farmdb::OperationForm>()>;

// Makes one of the six forms by its name ("frmIrr", ...).
std::unique_ptr<farmdb::OperationForm> MakeForm(const std::string& name);

// Marks a column without a value in a stored row.
inline const std::string kNull = guitest::kNull;

// One box of a form as the user fills it, and what lands in its column.
struct Field {
  std::string control;
  std::string label;  // the caption of the box's label
  std::string typed;  // the text typed into it, when no entry is picked
  int pick = -1;      // the list entry picked, when not -1
  std::string column;
  std::string stored;  // the column's text after a save or an update
};

class OperationFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the form as its opener does, for the chosen farm (governorate 10, directorate 100,
  // farm 1 unless a test chooses another first).
  void Open(const std::string& formName);
  farmdb::OperationForm& Form() { return *form_; }

  // Runs SQL on the database.
  void Exec(const std::string& sql);
  // The number in the first column of the first row of a query; -1 when there is no row.
  double Number(const std::string& sql);
  long long Count(const std::string& table);
  // The columns of the first row of a query as texts (kNull for no value); empty when none.
  std::map<std::string, std::string> Row(const std::string& sql);

  // A box of the form by its name.
  QWidget* Box(const std::string& control);
  // What a box shows.
  std::string Shown(const std::string& control);

  // The user clicks a button.
  void Click(QAbstractButton* button);
  // The user clicks into a box, replaces its text by typing and stays there.
  void TypeInto(const std::string& control, const std::string& text);
  // The user opens a list and clicks the entry at the index.
  void Pick(const std::string& control, int index);
  // The focus moves on to another control (the Quit button unless named), without a click.
  void LeaveTo(QWidget* next = nullptr);
  void Activate();
  void Settle();

  // Fills the boxes in turn, then leaves the last one.
  void Fill(const std::vector<Field>& fields);
  // The labels of the boxes show their captions.
  void ExpectLabels(const std::vector<Field>& fields);
  // The first row of the query holds what the fields name.
  void ExpectStored(const std::vector<Field>& fields, const std::string& sql);

  farmdb::FarmKey key_{10, 100, 1};
  TempDir dir_;
  std::unique_ptr<farmdb::OperationForm> form_;
  guitest::DialogAnswerer dialogs_;
};

}  // namespace optest
