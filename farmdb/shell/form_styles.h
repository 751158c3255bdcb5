#pragma once
// The program's styles that several forms share, the places of a form's rows of label, box and
// unit with the declaration of a bound box on them, and the set-up of a data form.
#include <QColor>
#include <QString>
#include <string>

#include "platform/forms/bound_boxes.h"
#include "platform/forms/builders.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace farmdb {
namespace styles {

// The face every form is designed in; its plain boxes and buttons keep it.
inline const forms::Style kForm{QStringLiteral("MS Sans Serif"), 8.25, false, QColor()};
// A data form's heading.
inline const forms::Style kTitle{QStringLiteral("Simplified Arabic"), 14.25, true, QColor()};
// The buttons of the data forms: bold Arabic on a light orange.
inline const forms::Style kButton{QStringLiteral("Simplified Arabic"), 12, true,
                                  forms::Rgb(255, 224, 192)};

}  // namespace styles

// Sets a data form up: its name and caption, a fixed frame without minimise and maximise
// buttons, and the design face (styles::kForm) that its plain boxes and buttons keep.
void SetUpDataForm(forms::Form& form, const std::string& name, const std::string& caption);

// A column of rows on a form, right to left: a label, its box, then the box's unit, all of
// one height (a label may be taller, centred on its box). Rows stand at tops of their own (the
// At places) or evenly spaced from the first row's top (the places by row number, from 0).
struct RowPlaces {
  int labelLeft = 0;
  int labelWidth = 0;
  int boxLeft = 0;
  int boxWidth = 0;
  int unitLeft = 0;
  int unitWidth = 0;
  int height = 0;
  int firstTop = 0;
  int step = 0;
  int labelHeight = 0;  // 0: as high as the box

  int Top(int row) const { return firstTop + row * step; }

  forms::Rect LabelAt(int top) const {
    if (labelHeight == 0) return {labelLeft, top, labelWidth, height};
    return {labelLeft, top - (labelHeight - height) / 2, labelWidth, labelHeight};
  }
  forms::Rect BoxAt(int top) const { return {boxLeft, top, boxWidth, height}; }
  forms::Rect UnitAt(int top) const { return {unitLeft, top, unitWidth, height}; }

  forms::Rect Label(int row) const { return LabelAt(Top(row)); }
  forms::Rect Box(int row) const { return BoxAt(Top(row)); }
  forms::Rect Unit(int row) const { return UnitAt(Top(row)); }

  // The one way a form declares a bound box: the box of that kind and its label (named and
  // captioned) at the places of the row that stands at `top`. Lists' entries, how the text is
  // stored and the form's group are set on the declaration where they differ.
  forms::BoxDecl DeclareAt(int top, forms::BoxKind kind, std::string control, std::string column,
                           std::string labelName, std::string caption) const {
    forms::BoxDecl decl;
    decl.control = std::move(control);
    decl.column = std::move(column);
    decl.kind = kind;
    decl.labelName = std::move(labelName);
    decl.label = std::move(caption);
    decl.box = BoxAt(top);
    decl.labelPlace = LabelAt(top);
    return decl;
  }
  // The same on a row by its number.
  forms::BoxDecl Declare(int row, forms::BoxKind kind, std::string control, std::string column,
                         std::string labelName, std::string caption) const {
    return DeclareAt(Top(row), kind, std::move(control), std::move(column), std::move(labelName),
                     std::move(caption));
  }
};

}  // namespace farmdb
