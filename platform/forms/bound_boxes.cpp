#include "platform/forms/bound_boxes.h"

#include "platform/db/recordset.h"
#include "platform/forms/datasource.h"
#include "platform/runtime/text.h"

namespace forms {

void BoundBoxes::Build(QWidget* parent, const Style& boxStyle, const Style& labelStyle) {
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
    built_.push_back(built);
  }
}

void BoundBoxes::BindTo(DataSource& source) const {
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
  for (const Built& built : built_) {
    if (built.list != nullptr) built.list->SetText("");
    if (built.text != nullptr) built.text->SetText("");
    if (built.memo != nullptr) built.memo->SetText("");
  }
}

void BoundBoxes::Write(db::Recordset& row,
                       const std::function<bool(const BoxDecl&)>& include) const {
  for (std::size_t i = 0; i < built_.size(); ++i) {
    const BoxDecl& decl = decls_[i];
    if (decl.column.empty() || (include && !include(decl))) continue;
    const std::string text = TextOf(built_[i]);
    if (decl.store == Store::Number) {
      row.SetField(decl.column, rt::Val(text));
    } else {
      row.SetField(decl.column, text);
    }
  }
}

const BoundBoxes::Built* BoundBoxes::Find(std::string_view control) const {
  for (std::size_t i = 0; i < built_.size(); ++i) {
    if (decls_[i].control == control) return &built_[i];
  }
  return nullptr;
}

QWidget* BoundBoxes::Widget(std::string_view control) const {
  const Built* built = Find(control);
  if (built == nullptr) return nullptr;
  if (built->list != nullptr) return built->list;
  if (built->memo != nullptr) return built->memo;
  return built->text;
}

TextBox* BoundBoxes::TextBoxOf(std::string_view control) const {
  const Built* built = Find(control);
  return built != nullptr ? built->text : nullptr;
}

ComboBox* BoundBoxes::ListOf(std::string_view control) const {
  const Built* built = Find(control);
  return built != nullptr ? built->list : nullptr;
}

MemoBox* BoundBoxes::MemoOf(std::string_view control) const {
  const Built* built = Find(control);
  return built != nullptr ? built->memo : nullptr;
}

Label* BoundBoxes::LabelOf(std::string_view control) const {
  const Built* built = Find(control);
  return built != nullptr ? built->label : nullptr;
}

std::string BoundBoxes::Text(std::string_view control) const {
  const Built* built = Find(control);
  if (built == nullptr) return {};
  return TextOf(*built);
}

std::string BoundBoxes::TextOf(const Built& built) {
  if (built.list != nullptr) return built.list->Text();
  if (built.memo != nullptr) return built.memo->Text();
  return built.text->Text();
}

void BoundBoxes::SetText(std::string_view control, const std::string& text) const {
  const Built* built = Find(control);
  if (built == nullptr) return;
  if (built->list != nullptr) built->list->SetText(text);
  if (built->text != nullptr) built->text->SetText(text);
  if (built->memo != nullptr) built->memo->SetText(text);
}

}  // namespace forms
