// The per-user settings store: texts by application, section and key, defaults for absent keys.
#include <gtest/gtest.h>

#include <QSettings>
#include <fstream>

#include "platform/forms/settings.h"
#include "tests/support/test_db.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { UseFolder(dir_.path()); }
  static void UseFolder(const std::string& folder) {
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::UserScope, QString::fromStdString(folder));
    }
  }
  TempDir dir_;
};

TEST_F(SettingsTest, AbsentKeysGiveTheDefaultAndStoredTextsComeBack) {
  EXPECT_EQ(forms::GetSetting("App", "Settings", "MainLeft", "1000"), "1000");
  forms::SaveSetting("App", "Settings", "MainLeft", "1234.5");
  EXPECT_EQ(forms::GetSetting("App", "Settings", "MainLeft", "1000"), "1234.5");
  forms::SaveSetting("App", "Settings", "MainLeft", "");
  EXPECT_EQ(forms::GetSetting("App", "Settings", "MainLeft", "1000"), "")
      << "an empty text is a stored text";
  // Keys of other sections and other applications are others.
  EXPECT_EQ(forms::GetSetting("App", "Other", "MainLeft", "d"), "d");
  EXPECT_EQ(forms::GetSetting("Another", "Settings", "MainLeft", "d"), "d");
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenIsAnError) {
  // The settings folder is a file.
  const std::string blocked = dir_.File("blocked");
  std::ofstream(blocked) << "a file";
  UseFolder(blocked + "/settings");
  EXPECT_THROW(forms::SaveSetting("App", "Settings", "MainLeft", "1"), forms::SettingsError);
}

}  // namespace
