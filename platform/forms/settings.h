#pragma once
// The per-user settings store: texts under an application's name, in sections, by key, kept
// from one run to the next.
#include <stdexcept>
#include <string>

namespace forms {

// The store could not be written (a folder or file of the user's that cannot be written).
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text stored under the key, or the default when the key is absent.
std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& defaultValue);

// Stores the text under the key. Raises SettingsError when the store cannot be written.
void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value);

}  // namespace forms
