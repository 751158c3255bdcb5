#pragma once
// One declaration of a form's bound boxes: the control, its bound column, its kind, its list
// entries, its label and their places. Building, binding to the data source, clearing and
// writing the columns of a row being added or edited all run from the declaration, in its
// order, so that a form lists its boxes once.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/forms/builders.h"

namespace db {
class Recordset;
}

namespace forms {

class DataSource;

enum class BoxKind { Text, List, Memo /* several lines */ };

// How a box's text is handed to its column: as typed (the column's kind converts it), or as
// its number (the leading number of the text, 0 when it has none).
enum class Store { Text, Number };

struct BoxDecl {
  std::string control;  // object name of the box
  std::string column;   // bound column; empty for a box that no column backs
  BoxKind kind = BoxKind::Text;
  std::vector<std::string> entries;  // a list's entries, in order
  std::string labelName;             // object name of the box's label; empty: no label
  std::string label;                 // the label's caption
  Rect box;
  Rect labelPlace;
  Store store = Store::Text;
  int group = 0;  // the form's own grouping of its boxes (which rows store them, say)

  // The form's members that take the built box (and its label), so that the form names them
  // without looking them up; the box's member is of its kind's type.
  BoxDecl Keep(TextBox*& member, Label** labelMember = nullptr) &&;
  BoxDecl Keep(ComboBox*& member, Label** labelMember = nullptr) &&;
  BoxDecl Keep(MemoBox*& member, Label** labelMember = nullptr) &&;
  BoxDecl Keep(TextBox*& member, Label*& labelMember) && {
    return std::move(*this).Keep(member, &labelMember);
  }
  BoxDecl Keep(ComboBox*& member, Label*& labelMember) && {
    return std::move(*this).Keep(member, &labelMember);
  }
  BoxDecl Keep(MemoBox*& member, Label*& labelMember) && {
    return std::move(*this).Keep(member, &labelMember);
  }

  std::variant<std::monostate, TextBox**, ComboBox**, MemoBox**> kept{};
  Label** keptLabel = nullptr;
};

class BoundBoxes {
 public:
  BoundBoxes() = default;
  explicit BoundBoxes(std::vector<BoxDecl> decls) : decls_(std::move(decls)) {}

  // Creates every box, then its label as the box's buddy, on the parent, and hands them to the
  // members the declarations keep them in.
  void Build(QWidget* parent, const Style& boxStyle, const Style& labelStyle);
  // Binds every box that has a column to that column of the source's current row.
  void BindTo(DataSource& source) const;
  // Empties every box, in the declaration's order.
  void Clear() const;
  // Hands the text of every box that has a column (and that `include` accepts, when given) to
  // its column of the row being added or edited, in the declaration's order.
  void Write(db::Recordset& row,
             const std::function<bool(const BoxDecl&)>& include = nullptr) const;

  const std::vector<BoxDecl>& Decls() const { return decls_; }
  // The built controls by the box's object name. A name no declared box has, or a box of
  // another kind, is a fault of the form: std::logic_error. A box declared without a label has
  // none (nullptr).
  QWidget* Widget(std::string_view control) const;
  TextBox* TextBoxOf(std::string_view control) const;
  ComboBox* ListOf(std::string_view control) const;
  MemoBox* MemoOf(std::string_view control) const;
  Label* LabelOf(std::string_view control) const;
  // The shown text of a box; a name no declared box has is a fault (std::logic_error).
  std::string Text(std::string_view control) const;
  void SetText(std::string_view control, const std::string& text) const;

 private:
  struct Built {
    TextBox* text = nullptr;
    ComboBox* list = nullptr;
    MemoBox* memo = nullptr;
    Label* label = nullptr;
  };
  void CheckBuilt() const;
  // The built box of that name; std::logic_error for a name no declared box has.
  const Built& Find(std::string_view control) const;
  static std::string TextOf(const Built& built);

  std::vector<BoxDecl> decls_;
  std::vector<Built> built_;
};

}  // namespace forms
