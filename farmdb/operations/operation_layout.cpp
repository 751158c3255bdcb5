/*
 * Lays out the rows of an operation form from one shared set of row places, kRows. Each builder
 * declares a labelled box through kRows.Declare and then changes only what differs for its kind.
 * Labels run from 5700 to 7320 and boxes from 240 to 5580, so every row fits the form width of
 * 7440. QuantityRow and UnitRow share one row's box span, and RemarkRow makes its box taller.
 */
#include "farmdb/operations/operation_layout.h"

#include "farmdb/shell/form_styles.h"

namespace farmdb::oplayout {
namespace {

// Label at the right, box at its left, every row one height.
const RowPlaces kRows{.labelLeft = 5700,
                      .labelWidth = 1620,
                      .boxLeft = 240,
                      .boxWidth = 5340,
                      .height = 405,
                      .firstTop = 900,
                      .step = 495};
// Only the remark's box gets this height. The row step stays 495, so this box covers more than two
// steps and belongs on the last row.
constexpr int kRemarkHeight = 1260;

// The quantity's row: quantity box, unit label, unit list, right to left.
constexpr int kQuantityWidth = 1500;
constexpr int kUnitLabelWidth = 840;
constexpr int kGap = 60;

}  // namespace

forms::BoxDecl TextRow(int row, const std::string& control, const std::string& column,
                       const std::string& labelName, const std::string& label) {
  return kRows.Declare(row, forms::BoxKind::Text, control, column, labelName, label);
}

forms::BoxDecl ListRow(int row, const std::string& control, const std::string& column,
                       const std::string& labelName, const std::string& label,
                       std::vector<std::string> entries) {
  forms::BoxDecl decl = kRows.Declare(row, forms::BoxKind::List, control, column, labelName, label);
  decl.entries = std::move(entries);
  return decl;
}

forms::BoxDecl QuantityRow(int row, const std::string& control, const std::string& column,
                           const std::string& labelName, const std::string& label) {
  forms::BoxDecl decl = kRows.Declare(row, forms::BoxKind::Text, control, column, labelName, label);
  // Keeps the right edge at 240 + 5340 = 5580, in line with the other boxes, and narrows the box
  // to 1500, so it starts at 4080.
  decl.box.left = kRows.boxLeft + kRows.boxWidth - kQuantityWidth;
  decl.box.width = kQuantityWidth;
  decl.store = forms::Store::Number;
  return decl;
}

forms::BoxDecl UnitRow(int row, const std::string& control, const std::string& column,
                       const std::string& labelName, const std::string& label,
                       std::vector<std::string> entries) {
  forms::BoxDecl decl = ListRow(row, control, column, labelName, label, std::move(entries));
  // The unit label ends 60 left of the quantity box, at 5580 - 1500 - 60 = 4020, so it spans 3180
  // to 4020. The list, still starting at 240, is 3180 - 60 - 240 = 2880 wide. Only horizontal
  // places change here, so the row passed in must be the quantity's row.
  const int labelRight = kRows.boxLeft + kRows.boxWidth - kQuantityWidth - kGap;
  decl.labelPlace.left = labelRight - kUnitLabelWidth;
  decl.labelPlace.width = kUnitLabelWidth;
  decl.box.width = decl.labelPlace.left - kGap - kRows.boxLeft;
  return decl;
}

forms::BoxDecl RemarkRow(int row, const std::string& control, const std::string& column,
                         const std::string& labelName, const std::string& label) {
  forms::BoxDecl decl = kRows.Declare(row, forms::BoxKind::Memo, control, column, labelName, label);
  decl.box.height = kRemarkHeight;
  return decl;
}

}  // namespace farmdb::oplayout
