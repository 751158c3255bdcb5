#pragma once
// How the start form opens another form: modally, for the chosen farm, as a dialog window of
// the start form where the form can be one; with no farm chosen, the opener's error instead.
#include <type_traits>

#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"

class QWidget;

namespace farmdb {

template <typename Shown>
void ShowForChosenFarm(QWidget* owner, const char* noFarmText) {
  if (!FarmChosen()) {
    ShowError(noFarmText);
    return;
  }
  if constexpr (std::is_constructible_v<Shown, QWidget*>) {
    Shown form(owner);
    form.ShowModal();
  } else {
    Shown form;
    form.ShowModal();
  }
}

}  // namespace farmdb
