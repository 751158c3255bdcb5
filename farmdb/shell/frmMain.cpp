// The window placement form's load and unload, and its View menu.
#include "farmdb/shell/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "farmdb/shell/messages.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/settings.h"
#include "platform/forms/twips.h"
#include "platform/runtime/strict_number.h"

namespace farmdb {
namespace {

constexpr float kTwipsPerPixel = 15;

int Pixels(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
float SingleTwips(int pixels) { return static_cast<float>(forms::TwipsOf(pixels)); }

// A single-precision number as the settings keep it.
std::string SingleText(float value) {
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

// A stored placement value: the key's text converted strictly; the default when the key is
// absent, and also when its text is no number a single can hold.
float ReadPlacement(const char* key, float defaultValue) {
  const std::string text =
      forms::GetSetting(frmMain::AppTitle(), frmMain::kSection, key, SingleText(defaultValue));
  return rt::ToSingle(text).value_or(defaultValue);
}

}  // namespace

std::string frmMain::AppTitle() { return QCoreApplication::applicationName().toStdString(); }

void frmMain::Form_Load() {
  const float left = ReadPlacement("MainLeft", 1000);
  const float top = ReadPlacement("MainTop", 1000);
  const float width = ReadPlacement("MainWidth", 6500);
  const float height = ReadPlacement("MainHeight", 6500);
  move(Pixels(left), Pixels(top));
  resize(Pixels(width), Pixels(height));
}

void frmMain::Form_Unload() {
  // 1. Every other loaded form but the first.
  for (auto i = static_cast<std::int16_t>(forms::Form::LoadedForms().size() - 1); i >= 1; --i) {
    const auto loaded = forms::Form::LoadedForms();
    if (static_cast<std::size_t>(i) < loaded.size()) loaded[static_cast<std::size_t>(i)]->Unload();
  }
  // 2. Closed while minimised: the earlier placement stays.
  if (isMinimized()) return;
  // 3. The placement as it is now.
  try {
    const std::string app = AppTitle();
    forms::SaveSetting(app, kSection, "MainLeft", SingleText(SingleTwips(x())));
    forms::SaveSetting(app, kSection, "MainTop", SingleText(SingleTwips(y())));
    forms::SaveSetting(app, kSection, "MainWidth", SingleText(SingleTwips(width())));
    forms::SaveSetting(app, kSection, "MainHeight", SingleText(SingleTwips(height())));
  } catch (const forms::SettingsError& error) {
    forms::MsgBox(std::string("تعذر حفظ مكان النافذة: ") + error.what(), forms::MsgButtons::Ok,
                  forms::MsgIcon::Critical, kErrorTitle, this);
  }
}

void frmMain::mnuViewToolbar_Click() {
  // The item's check mark has turned already: the new state is the opposite of the old one.
  const bool shown = mnuViewToolbar->isChecked();
  tbToolBar->setVisible(shown);
  mnuViewToolbar->setChecked(shown);
}

void frmMain::mnuViewStatusBar_Click() {
  const bool shown = mnuViewStatusBar->isChecked();
  sbStatusBar->setVisible(shown);
  mnuViewStatusBar->setChecked(shown);
}

void frmMain::mnuViewRefresh_Click() {
  forms::MsgBox("Refresh Code goes here!", forms::MsgButtons::Ok, forms::MsgIcon::None, AppTitle(),
                this);
}

void frmMain::mnuViewOptions_Click() {}

}  // namespace farmdb
