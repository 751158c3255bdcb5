#pragma once
// The rows of an operation form, from the top: each box at the left of its label, the unit
// beside the quantity, the remark of several lines last. Places in twips.
#include <string>
#include <vector>

#include "platform/forms/bound_boxes.h"

namespace farmdb::oplayout {

inline constexpr int kFormWidth = 7440;

// A text box on its row.
forms::BoxDecl TextRow(int row, const std::string& control, const std::string& column,
                       const std::string& labelName, const std::string& label);
// An editable list on its row.
forms::BoxDecl ListRow(int row, const std::string& control, const std::string& column,
                       const std::string& labelName, const std::string& label,
                       std::vector<std::string> entries = {});
// The quantity box, stored as its number, at the right of its row.
forms::BoxDecl QuantityRow(int row, const std::string& control, const std::string& column,
                           const std::string& labelName, const std::string& label);
// The unit list on the quantity's row, at its left.
forms::BoxDecl UnitRow(int row, const std::string& control, const std::string& column,
                       const std::string& labelName, const std::string& label,
                       std::vector<std::string> entries = {});
// The remark: a box of several lines with both scroll bars.
forms::BoxDecl RemarkRow(int row, const std::string& control, const std::string& column,
                         const std::string& labelName, const std::string& label);

}  // namespace farmdb::oplayout
