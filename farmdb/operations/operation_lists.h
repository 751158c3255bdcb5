#pragma once
// The entries of the operation forms' lists, stored exactly as given: with the single quotes
// that most entries carry inside the text, the blanks inside the quotes and the trailing blanks.
#include <string>
#include <vector>

namespace farmdb {

// The source of an operation, on all six forms.
const std::vector<std::string>& AdvisorEntries();

// The disorder of a protection or diagnosis operation: diseases, pests, nutrient deficiencies and
// salt damage (39 entries).
const std::vector<std::string>& DisorderEntries();
// The products of a protection or diagnosis operation (49 entries; the last has no closing quote).
const std::vector<std::string>& ProductEntries();
// The units of a product's quantity (15 entries).
const std::vector<std::string>& ProductUnitEntries();
// The caring tasks (13 entries, each with a blank after its closing quote).
const std::vector<std::string>& CaringTaskEntries();

// The methods and tools of a protection or diagnosis operation.
const std::vector<std::string>& ProtectionMethodEntries();
const std::vector<std::string>& ProtectionToolEntries();

}  // namespace farmdb
