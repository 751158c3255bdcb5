#pragma once
// The kinds of field operation, each described once: its table with its id and date columns,
// what its operation form shows and says, and what the report lists and prints of it. The
// operation forms, the report and the farm's deletion all read this one table; its texts stand
// letter for letter.
#include <string>
#include <vector>

#include "platform/forms/bound_grid.h"
#include "platform/forms/msgbox.h"

namespace farmdb {

// A notice after an action: its text, icon and title; always with the OK button alone.
struct Notice {
  std::string text;
  forms::MsgIcon icon = forms::MsgIcon::Information;
  std::string title;
};

// What the operation form of a kind shows and says.
struct OperationFormPart {
  std::string name;         // the form's name, "frmIrr"
  std::string caption;      // the form's caption and its title label
  std::string dateBox;      // the date box (bound to the kind's date column)
  std::string quantityBox;  // the quantity box
  // Whether the date and quantity boxes are tested when left (the fertilization form only
  // re-formats its date).
  bool leaveChecks = true;
  // Shown when a date box is left with no date in it, and by Save and Update for a date text
  // that is no date (on the fertilization form by Save and Update only).
  std::string dateMessage;
  // Shown when a quantity box is left with a text that is no number, and by Save and Update
  // for a number beyond the range of a double (on the fertilization form by those only).
  std::string quantityMessage;
  std::string deleteTitle;
  Notice deleteNotice;
  std::string sameDateTitle;
  Notice saveNotice;
  Notice updateNotice;
  // Whether the form itself is laid out right to left; its controls always are.
  bool rightToLeft = true;
};

// What the operations report lists and prints of a kind.
struct OperationReportPart {
  std::string opText;  // the entry of the report's kind list
  std::string source;  // name of the kind's data source
  std::string grid;    // name of the kind's grid
  std::string gridCaption;
  int gridWidth = 0;  // twips
  std::vector<forms::GridColumn> columns;
  std::string title;                 // first printed line
  std::string header;                // second printed line
  std::vector<std::string> printed;  // a row's columns, in printed order
  int blanks = 0;                    // blanks after each printed value
};

struct OperationKind {
  std::string table;       // the operation table: the operations of every farm
  std::string idColumn;    // the operation's id within its farm
  std::string dateColumn;  // the operation's date, a text
  OperationFormPart form;
  OperationReportPart report;
};

// Every kind, in the order the report's handlers test the text of its kind list.
const std::vector<OperationKind>& OperationKinds();
// The kind of the named operation form; a name no kind has is a fault of the program
// (std::logic_error).
const OperationKind& OperationKindOfForm(const std::string& formName);
// The kind whose report list text this is; nullptr when none is.
const OperationKind* OperationKindOfReportText(const std::string& opText);

// The clause of the form's statements that picks a row by its id: " and ioid  = ".
std::string IdClause(const OperationKind& kind);

}  // namespace farmdb
