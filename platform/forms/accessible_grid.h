#pragma once
// What a screen reader is told of a table of cells (the bound grid, the cell grid): its cells,
// the headings of its columns and rows and the corner over the row headings, each with a name
// and the place where it stands on the screen, in a right-to-left table as in any other. The
// children are numbered as the toolkit's own table numbers them (row by row, the headings'
// row first, each row starting with its heading), so that the focus the view announces names
// the right child.
class QAccessibleInterface;
class QObject;

namespace forms {

// The interface of a table view (a QTableView); nullptr for any other object.
QAccessibleInterface* AccessibleGridFor(QObject* object);

}  // namespace forms
