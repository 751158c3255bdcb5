#pragma once
// The program's styles that several forms share, and the places of a form's rows of label, box
// and unit.
#include <QColor>
#include <QString>

#include "platform/forms/builders.h"
#include "platform/forms/controls.h"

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

// A column of rows on a form, right to left: a label, its box, then the box's unit, all of
// one height. Rows stand at tops of their own (the At places) or evenly spaced from the first
// row's top (the places by row number, from 0).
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

  int Top(int row) const { return firstTop + row * step; }

  forms::Rect LabelAt(int top) const { return {labelLeft, top, labelWidth, height}; }
  forms::Rect BoxAt(int top) const { return {boxLeft, top, boxWidth, height}; }
  forms::Rect UnitAt(int top) const { return {unitLeft, top, unitWidth, height}; }

  forms::Rect Label(int row) const { return LabelAt(Top(row)); }
  forms::Rect Box(int row) const { return BoxAt(Top(row)); }
  forms::Rect Unit(int row) const { return UnitAt(Top(row)); }
};

}  // namespace farmdb
