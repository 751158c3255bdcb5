#include "farmdb/operations/operation_layout.h"

namespace farmdb::oplayout {
namespace {

constexpr int kFirstRowTop = 900;
constexpr int kRowStep = 495;
constexpr int kBoxHeight = 405;
constexpr int kRemarkHeight = 1260;

constexpr int kLabelLeft = 5700;
constexpr int kLabelWidth = 1620;
constexpr int kBoxLeft = 240;
constexpr int kBoxWidth = 5340;

// The quantity's row: quantity box, unit label, unit list, right to left.
constexpr int kQuantityWidth = 1500;
constexpr int kUnitLabelWidth = 840;
constexpr int kGap = 60;

int Top(int row) { return kFirstRowTop + row * kRowStep; }

forms::BoxDecl Row(int row, const std::string& control, const std::string& column,
                   forms::BoxKind kind, const std::string& labelName, const std::string& label) {
  forms::BoxDecl decl;
  decl.control = control;
  decl.column = column;
  decl.kind = kind;
  decl.labelName = labelName;
  decl.label = label;
  decl.box = {kBoxLeft, Top(row), kBoxWidth, kBoxHeight};
  decl.labelPlace = {kLabelLeft, Top(row), kLabelWidth, kBoxHeight};
  return decl;
}

}  // namespace

forms::BoxDecl Text(int row, const std::string& control, const std::string& column,
                    const std::string& labelName, const std::string& label) {
  return Row(row, control, column, forms::BoxKind::Text, labelName, label);
}

forms::BoxDecl List(int row, const std::string& control, const std::string& column,
                    const std::string& labelName, const std::string& label,
                    std::vector<std::string> entries) {
  forms::BoxDecl decl = Row(row, control, column, forms::BoxKind::List, labelName, label);
  decl.entries = std::move(entries);
  return decl;
}

forms::BoxDecl Quantity(int row, const std::string& control, const std::string& column,
                        const std::string& labelName, const std::string& label) {
  forms::BoxDecl decl = Row(row, control, column, forms::BoxKind::Text, labelName, label);
  decl.box.left = kBoxLeft + kBoxWidth - kQuantityWidth;
  decl.box.width = kQuantityWidth;
  decl.store = forms::Store::Number;
  return decl;
}

forms::BoxDecl Unit(int row, const std::string& control, const std::string& column,
                    const std::string& labelName, const std::string& label,
                    std::vector<std::string> entries) {
  forms::BoxDecl decl = List(row, control, column, labelName, label, std::move(entries));
  const int labelRight = kBoxLeft + kBoxWidth - kQuantityWidth - kGap;
  decl.labelPlace.left = labelRight - kUnitLabelWidth;
  decl.labelPlace.width = kUnitLabelWidth;
  decl.box.width = decl.labelPlace.left - kGap - kBoxLeft;
  return decl;
}

forms::BoxDecl Remark(int row, const std::string& control, const std::string& column,
                      const std::string& labelName, const std::string& label) {
  forms::BoxDecl decl = Row(row, control, column, forms::BoxKind::Memo, labelName, label);
  decl.box.height = kRemarkHeight;
  return decl;
}

}  // namespace farmdb::oplayout
