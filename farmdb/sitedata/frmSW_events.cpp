// Wiring of the soil and water form's controls to their handlers.
#include <utility>

#include "farmdb/shell/handlers.h"
#include "farmdb/shell/number_texts.h"
#include "farmdb/sitedata/frmSW.h"

namespace farmdb {

void frmSW::ConnectHandlers() {
  // Each box's text is checked on every Change; ph alone has its own wording, and the others share
  // kEnterNumber. An empty text passes, so CleanFields raises nothing.
  const std::pair<forms::TextBox*, const char*> typingChecks[] = {
      {ph, " ادخل القيمة الرقمية الصحيحة"},
      {ec, kEnterNumber},
      {eciw, kEnterNumber},
      {water_table_level, kEnterNumber},
      {fc, kEnterNumber},
      {pwp, kEnterNumber},
      {sp, kEnterNumber},
      {sbd, kEnterNumber},
  };
  for (const auto& [box, text] : typingChecks) {
    // Captured by copy, so each connection keeps its own box and text after this local array is
    // gone.
    connect(box, &forms::TextBox::Change, this,
            Guarded([this, box = box, text = text] { TypingCheck(box, text); }));
  }

  // water_table_level and texture have no leave check; only these seven are tested on leaving.
  On(ph, &forms::TextBox::LostFocus, this, &frmSW::ph_LostFocus);
  On(ec, &forms::TextBox::LostFocus, this, &frmSW::ec_LostFocus);
  On(eciw, &forms::TextBox::LostFocus, this, &frmSW::eciw_LostFocus);
  On(fc, &forms::TextBox::LostFocus, this, &frmSW::fc_LostFocus);
  On(pwp, &forms::TextBox::LostFocus, this, &frmSW::pwp_LostFocus);
  On(sp, &forms::TextBox::LostFocus, this, &frmSW::sp_LostFocus);
  On(sbd, &forms::TextBox::LostFocus, this, &frmSW::sbd_LostFocus);

  On(Save, &forms::CommandButton::Click, this, &frmSW::Save_Click);
  On(Update, &forms::CommandButton::Click, this, &frmSW::Update_Click);
  On(Delete, &forms::CommandButton::Click, this, &frmSW::Delete_Click);
  On(Quit, &forms::CommandButton::Click, this, &frmSW::Quit_Click);
}

}  // namespace farmdb
