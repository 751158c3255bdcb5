/*
 * Turns the start form's three bound list values into a FarmKey and writes its ids as text for SQL
 * and find criteria. ReadFarmKey and ChosenFarmName ask frmPlant::Instance() at each call, so they
 * give the choice as it stands then; with no form they give a zero key, which is not Chosen, and
 * an empty name.
 */
#include "farmdb/registry/farm_key.h"

#include "farmdb/registry/frmPlant.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb {

std::string FarmKey::G() const { return rt::NumberText(gid); }
std::string FarmKey::D() const { return rt::NumberText(did); }
std::string FarmKey::F() const { return rt::NumberText(fid); }

// The leading blank lets the clause follow a table name directly, as in "delete from " + table +
// WhereClause().
std::string FarmKey::WhereClause() const {
  return " where gid = " + G() + " and did = " + D() + " and fid = " + F();
}

std::string FarmKey::Criterion() const {
  return "gid = " + G() + " and did = " + D() + " and fid = " + F();
}

FarmKey ReadFarmKey() {
  FarmKey key;
  if (const frmPlant* form = frmPlant::Instance()) {
    key.gid = rt::Val(form->GovCombo->BoundText());
    key.did = rt::Val(form->DirCombo->BoundText());
    key.fid = rt::Val(form->FrmCombo->BoundText());
  }
  return key;
}

std::string ChosenFarmName() {
  const frmPlant* form = frmPlant::Instance();
  return form ? form->FrmCombo->Text() : std::string();
}

std::string IdText(const std::string& boundText) { return rt::NumberText(rt::Val(boundText)); }

}  // namespace farmdb
