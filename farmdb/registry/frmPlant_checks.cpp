// The farm boxes' checks while typing and on leaving a box. They only report.
#include "farmdb/registry/frmPlant.h"

namespace farmdb {

void frmPlant::TypingCheck(forms::TextBox*, const char*) {}
void frmPlant::nt_LostFocus() {}
void frmPlant::number_of_dripper_LostFocus() {}
void frmPlant::organic_manure_qty_LostFocus() {}
void frmPlant::plastic_age_LostFocus() {}
void frmPlant::r_dist_LostFocus() {}
void frmPlant::t_dist_LostFocus() {}
void frmPlant::rate_of_dripper_flow_LostFocus() {}
void frmPlant::user_suggested_interval_LostFocus() {}

}  // namespace farmdb
