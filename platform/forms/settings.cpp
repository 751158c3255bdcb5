/*
 * Reads and writes per-user texts through QSettings opened under the application's name, each key
 * filed as "section/key". A read gives the caller's default when the key is absent. A write is
 * flushed at once, and a failed flush becomes a SettingsError that names the file.
 */
#include "platform/forms/settings.h"

#include <QSettings>

namespace forms {
namespace {

// The slash makes QSettings file the key in a group named after the section, so equal keys in two
// sections stay apart.
QString KeyOf(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

}  // namespace

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
  const QSettings store(QSettings::UserScope, QString::fromStdString(app));
  const QVariant value = store.value(KeyOf(section, key));
  if (!value.isValid()) return defaultValue;
  return value.toString().toStdString();
}

void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value) {
  QSettings store(QSettings::UserScope, QString::fromStdString(app));
  store.setValue(KeyOf(section, key), QString::fromStdString(value));
  // sync() writes the change now, so status() tells whether this very write reached the file.
  store.sync();
  if (store.status() != QSettings::NoError) {
    throw SettingsError("the settings file \"" + store.fileName().toStdString() +
                        "\" cannot be written");
  }
}

}  // namespace forms
