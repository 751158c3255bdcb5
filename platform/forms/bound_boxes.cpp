/*
 * Turns a form's box declarations into widgets and runs each later step over them in declaration
 * order. Build creates each box by its kind, with its label as buddy, and stores the pointers in
 * the members Keep recorded. After that, built_ stands index for index beside decls_. Binding,
 * clearing and writing check that match first. Lookups by object name search the declarations and
 * throw std::logic_error for a name or kind the form never declared.
 */
#include "platform/forms/bound_boxes.h"

#include <stdexcept>

#include "platform/db/recordset.h"
#include "platform/forms/datasource.h"
#include "platform/runtime/invariant.h"
#include "platform/runtime/text.h"

namespace forms {
namespace {

// The member of a box's kind takes the declared kind with it.
template <typename Member>
BoxDecl Kept(BoxDecl decl, BoxKind kind, Member** member, Label** label) {
  // Build fills a kept member only from the slot of the declared kind, so a member of another kind
  // would be left unset.
  rt::Invariant(decl.kind == kind, "a box is kept in a member of another kind");
  // The pointer's type picks the variant alternative that Build later finds with std::get_if.
  decl.kept = member;
  decl.keptLabel = label;
  return decl;
}

// Never returns, so Find and the typed lookups need no value after calling it.
[[noreturn]] void NoSuchBox(std::string_view control, const char* kind) {
  throw std::logic_error("the form declares no " + std::string(kind) + " \"" +
                         std::string(control) + "\"");
}

}  // namespace

BoxDecl BoxDecl::Keep(TextBox*& member, Label** labelMember) && {
  return Kept(std::move(*this), BoxKind::Text, &member, labelMember);
}

BoxDecl BoxDecl::Keep(ComboBox*& member, Label** labelMember) && {
  return Kept(std::move(*this), BoxKind::List, &member, labelMember);
}

BoxDecl BoxDecl::Keep(MemoBox*& member, Label** labelMember) && {
  return Kept(std::move(*this), BoxKind::Memo, &member, labelMember);
}

void BoundBoxes::Build(QWidget* parent, const Style& boxStyle, const Style& labelStyle) {
  // Building again starts over, so built_ always holds one entry per declaration, in the same
  // order.
  built_.clear();
  built_.reserve(decls_.size());
  for (const BoxDecl& decl : decls_) {
    Built built;
    QWidget* box = nullptr;
    if (decl.kind == BoxKind::List) {
      built.list = MakeList(parent, decl.control, decl.box, boxStyle, decl.entries);
      box = built.list;
    } else if (decl.kind == BoxKind::Memo) {
      built.memo = MakeMemoBox(parent, decl.control, decl.box, boxStyle);
      box = built.memo;
    } else {
      built.text = MakeTextBox(parent, decl.control, decl.box, boxStyle);
      box = built.text;
    }
    if (!decl.labelName.empty()) {
      built.label = MakeLabel(parent, decl.labelName, decl.label, decl.labelPlace, labelStyle, box);
    }
    // Only the alternative Keep chose is filled; a declaration that kept no member (monostate)
    // fills none.
    if (auto* member = std::get_if<TextBox**>(&decl.kept)) **member = built.text;
    if (auto* member = std::get_if<ComboBox**>(&decl.kept)) **member = built.list;
    if (auto* member = std::get_if<MemoBox**>(&decl.kept)) **member = built.memo;
    if (decl.keptLabel != nullptr) *decl.keptLabel = built.label;
    built_.push_back(built);
  }
}

void BoundBoxes::CheckBuilt() const {
  // Boxes not built yet would bind, empty and write nothing: a save would lose what was typed.
  rt::Invariant(built_.size() == decls_.size(), "the form's boxes are used before they are built");
}

void BoundBoxes::BindTo(DataSource& source) const {
  CheckBuilt();
  for (std::size_t i = 0; i < built_.size(); ++i) {
    const std::string& column = decls_[i].column;
    if (column.empty()) continue;
    if (built_[i].list != nullptr) {
      source.Bind(built_[i].list, column);
    } else if (built_[i].memo != nullptr) {
      source.Bind(built_[i].memo, column);
    } else {
      source.Bind(built_[i].text, column);
    }
  }
}

void BoundBoxes::Clear() const {
  CheckBuilt();
  for (const Built& built : built_) {
    if (built.list != nullptr) built.list->SetText("");
    if (built.text != nullptr) built.text->SetText("");
    if (built.memo != nullptr) built.memo->SetText("");
  }
}

void BoundBoxes::Write(db::Recordset& row,
                       const std::function<bool(const BoxDecl&)>& include) const {
  CheckBuilt();
  for (std::size_t i = 0; i < built_.size(); ++i) {
    const BoxDecl& decl = decls_[i];
    // An empty std::function accepts every box.
    if (decl.column.empty() || (include && !include(decl))) continue;
    const std::string text = TextOf(built_[i]);
    // rt::Val takes the text's leading number: "12 kg" is stored as 12, and text with no leading
    // number as 0.
    if (decl.store == Store::Number) {
      row.SetField(decl.column, rt::Val(text));
    } else {
      row.SetField(decl.column, text);
    }
  }
}

const BoundBoxes::Built& BoundBoxes::Find(std::string_view control) const {
  for (std::size_t i = 0; i < built_.size(); ++i) {
    // The first declaration with that name wins; a name not in decls_ falls through to NoSuchBox.
    if (decls_[i].control == control) return built_[i];
  }
  NoSuchBox(control, "box");
}

QWidget* BoundBoxes::Widget(std::string_view control) const {
  const Built& built = Find(control);
  // Build sets exactly one of the three box pointers for each box, so the first non-null one is
  // the box.
  if (built.list != nullptr) return built.list;
  if (built.memo != nullptr) return built.memo;
  return built.text;
}

TextBox* BoundBoxes::TextBoxOf(std::string_view control) const {
  const Built& built = Find(control);
  // Find has matched the name, so a null here means the box was declared as another kind.
  if (built.text == nullptr) NoSuchBox(control, "text box");
  return built.text;
}

ComboBox* BoundBoxes::ListOf(std::string_view control) const {
  const Built& built = Find(control);
  if (built.list == nullptr) NoSuchBox(control, "list");
  return built.list;
}

MemoBox* BoundBoxes::MemoOf(std::string_view control) const {
  const Built& built = Find(control);
  if (built.memo == nullptr) NoSuchBox(control, "box of several lines");
  return built.memo;
}

Label* BoundBoxes::LabelOf(std::string_view control) const { return Find(control).label; }

std::string BoundBoxes::Text(std::string_view control) const { return TextOf(Find(control)); }

// The text slot is the fallback when neither a list nor a memo was built.
std::string BoundBoxes::TextOf(const Built& built) {
  if (built.list != nullptr) return built.list->Text();
  if (built.memo != nullptr) return built.memo->Text();
  return built.text->Text();
}

void BoundBoxes::SetText(std::string_view control, const std::string& text) const {
  const Built& built = Find(control);
  // Only the pointer of this box's kind is non-null, so exactly one SetText runs.
  if (built.list != nullptr) built.list->SetText(text);
  if (built.text != nullptr) built.text->SetText(text);
  if (built.memo != nullptr) built.memo->SetText(text);
}

}  // namespace forms
