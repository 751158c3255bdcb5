#pragma once
// Tab and Shift+Tab leave a grid for the next and the previous control of its window, as they
// leave any other control; the arrows move between its cells. A cell being edited is left as by
// any other way out of it (its text stored once as its editor closes), and the focus goes on
// from the grid.
class QAbstractItemView;

namespace forms {

void LetTabLeave(QAbstractItemView& grid);

}  // namespace forms
