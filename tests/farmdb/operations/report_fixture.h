#pragma once
// The operations report on its own small database, opened for the chosen farm 10/100/1,
// with the steps a user takes on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "farmdb/operations/frmRep.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/dialogs.h"

namespace reptest {

// Every operation table holds, for the chosen farm (gid 10, did 100, fid 1), rows dated
// 28/02/2024, 01/03/2024, 15/03/2024, 31/03/2024 and 01/04/2024, with ids 1 to 5 and the
// remark "r<id>"; farm 10/100/2 and farm 11/100/1 each hold one row dated 15/03/2024.
class ReportFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void SetUpNoWait();
  void TearDown() override;

  void Exec(const std::string& sql);
  long long Count(const std::string& sql);

  // The user chooses the kind in the list with the keyboard.
  void ChooseKind(const std::string& opText);
  // The user clicks into a box, types the text and leaves the box for the kind list.
  void TypeDate(forms::TextBox* box, const std::string& text);
  void Click(QWidget* button);
  // Keys typed into the widget that has the focus, Arabic letters included.
  void TypeKeys(const std::string& text);
  // The user edits a grid cell: moves to it, opens its editor, types the text and enters it.
  void EditCell(forms::BoundGrid* grid, int row, int column, const std::string& text);
  void Settle();

  // The rows a grid shows (its empty line for a new row not counted), read as the view
  // reads them, and the shown text of one cell.
  int GridRows(const forms::BoundGrid* grid) const;
  std::string Cell(const forms::BoundGrid* grid, int row, const std::string& column) const;

  // Gives the other farms' rows of a table remarks of their own: "n2" for farm 10/100/2 and
  // "g11" for farm 11/100/1 (the chosen farm's rows keep "r1" to "r5").
  void MarkOtherFarms(const std::string& table);
  // Closes the form, so that its printed pages go to the report's PDF file, and reads there
  // the remarks of the printed rows ("r1" to "r5", "n2", "g11"), in printed order.
  std::vector<std::string> PrintedRemarks();

  TempDir dir_;
  std::string oldDir_;
  std::unique_ptr<farmdb::frmRep> form_;
  guitest::DialogAnswerer dialogs_;
};

}  // namespace reptest
