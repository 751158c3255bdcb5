// The start form's menu bar: one entry for each form that has no button of its own, under
// the opened form's caption, and the program's end. Each opener shows its form modally for
// the chosen farm, or tells the user to choose a farm first.
#include <QCoreApplication>
#include <QMenu>

#include "farmdb/operations/frmCare.h"
#include "farmdb/operations/frmDIaTre.h"
#include "farmdb/operations/frmFer.h"
#include "farmdb/operations/frmHarv.h"
#include "farmdb/operations/frmIrr.h"
#include "farmdb/operations/frmProtec.h"
#include "farmdb/operations/frmRep.h"
#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/registry/show_for_chosen_farm.h"
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/handlers.h"
#include "farmdb/shell/messages.h"
#include "farmdb/sitedata/frmAss.h"
#include "platform/forms/menubar.h"

namespace farmdb {
namespace {

// The refusal of the operation forms' and the report's openers.
constexpr const char* kChooseFarmFirst = "اختار مزرعة اولا";

const forms::Style kMenuStyle{"Simplified Arabic", 10};

}  // namespace

void frmPlant::BuildMenuBar() {
  auto* bar = new forms::MenuBar(this, kMenuStyle);
  auto item = [&](QMenu* menu, const char* name, const char* caption, void (frmPlant::*opener)()) {
    connect(bar->AddItem(menu, name, caption), &QAction::triggered, this,
            Guarded([this, opener](bool /*checked*/) { (this->*opener)(); }));
  };

  QMenu* forms = bar->AddMenu("mnuForms", "&النماذج");
  item(forms, "mnuIrr", "عملية الرى", &frmPlant::OpenIrr);
  item(forms, "mnuFer", "عملية التسميد", &frmPlant::OpenFer);
  item(forms, "mnuProtec", "عملية الوقاية", &frmPlant::OpenProtec);
  item(forms, "mnuCare", "عملية العناية", &frmPlant::OpenCare);
  item(forms, "mnuDIaTre", "عملية التشخيص و العلاج", &frmPlant::OpenDIaTre);
  item(forms, "mnuHarv", "عملية الحصاد", &frmPlant::OpenHarv);
  forms->addSeparator();
  item(forms, "mnuRep", "تقارير", &frmPlant::OpenRep);
  forms->addSeparator();
  item(forms, "mnuAss", "تقييم الموقع", &frmPlant::OpenAss);

  QMenu* program = bar->AddMenu("mnuProgram", "&إنهاء");
  item(program, "mnuCloseApp", "إنهاء البرنامج", &frmPlant::CloseApp);
}

void frmPlant::OpenIrr() { ShowForChosenFarm<frmIrr>(this, kChooseFarmFirst); }
void frmPlant::OpenFer() { ShowForChosenFarm<frmFer>(this, kChooseFarmFirst); }
void frmPlant::OpenProtec() { ShowForChosenFarm<frmProtec>(this, kChooseFarmFirst); }
void frmPlant::OpenCare() { ShowForChosenFarm<frmCare>(this, kChooseFarmFirst); }
void frmPlant::OpenDIaTre() { ShowForChosenFarm<frmDIaTre>(this, kChooseFarmFirst); }
void frmPlant::OpenHarv() { ShowForChosenFarm<frmHarv>(this, kChooseFarmFirst); }
void frmPlant::OpenRep() { ShowForChosenFarm<frmRep>(this, kChooseFarmFirst); }

void frmPlant::OpenAss() { ShowForChosenFarm<frmAss>(this, kNoFarmChosen); }

void frmPlant::CloseApp() {
  AppDb->Close();
  QCoreApplication::exit(0);
}

}  // namespace farmdb
