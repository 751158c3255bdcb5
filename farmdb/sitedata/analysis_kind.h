#pragma once
// What sets the soil analysis form and the water analysis form apart: their table, their
// answer and its column, their quantity boxes with the columns they write, and their texts.
// Everything else the two forms do alike (analysis_form.h).
#include <string>
#include <vector>

namespace farmdb {

// One quantity box: its control, its column, its label and its unit.
struct AnalysisQuantity {
  const char* control;
  const char* column;
  const char* label;
  const char* unit;
};

// The texts of one form, letter for letter (their blanks differ between the two forms).
struct AnalysisTexts {
  const char* nullAnswer;       // load: the farm's row has no answer
  const char* exists;           // Save: the farm already has a row
  const char* noAnswer;         // Save: the answer list is empty
  const char* saved;            // Save stored the row
  const char* nothingToUpdate;  // Update: the farm has no row
  const char* updated;          // Update stored the row
  const char* deleted;          // Delete removed the rows
};

struct AnalysisKind {
  const char* formName;       // the form's object name
  const char* caption;        // window caption and heading
  const char* table;          // the analysis table
  const char* sourceName;     // the form's bound data source
  const char* answerControl;  // the answer list
  const char* answerColumn;   // the answer's column
  const char* answerLabel;
  bool answerBound;  // whether the data source shows the answer column in the list
  std::vector<AnalysisQuantity> quantities;  // in the order of loading, enabling and writing
  AnalysisTexts texts;
};

// The answers of the list, in their order; "لا" disables the quantity boxes.
inline constexpr const char* kAnalysisYes = "نعم";
inline constexpr const char* kAnalysisNo = "لا";

// The unit of most quantities of both analyses.
inline constexpr const char* kPartsPerMillion = "وحدة فى المليون";

// The farm's rows of the kind's table: " Select * from <table> where gid = G and did = D and
// fid = F", the ids of the farm chosen now.
std::string AnalysisQuery(const AnalysisKind& kind);

}  // namespace farmdb
