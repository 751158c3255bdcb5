#pragma once
// What differs between the six operation forms: the family table. Each form's row names its
// caption, its table and id column, its date and quantity boxes and its messages, letter for
// letter.
#include <string>

#include "platform/forms/msgbox.h"

namespace farmdb {

// A notice after an action: its text, icon and title; always with the OK button alone.
struct Notice {
  std::string text;
  forms::MsgIcon icon = forms::MsgIcon::Information;
  std::string title;
};

struct OperationKind {
  std::string name;      // the form's name, "frmIrr"
  std::string caption;   // the form's caption and its title label
  std::string table;     // the operation table
  std::string idColumn;  // the farm's operation id in that table
  std::string idClause;  // " and ioid  = ": the id clause of the form's statements
  std::string dateBox;   // the date box and its column
  std::string dateColumn;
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
  bool formRightToLeft = true;
};

const OperationKind& IrrigationKind();
const OperationKind& FertilizationKind();
const OperationKind& CaringKind();
const OperationKind& ProtectionKind();
const OperationKind& DiagnosisTreatmentKind();
const OperationKind& HarvestKind();

}  // namespace farmdb
