#pragma once
// The chosen farm as the start form's lists hold it at the moment of use.
#include <string>

namespace farmdb {

struct FarmKey {
  double gid = 0;
  double did = 0;
  double fid = 0;

  // Ids as SQL and find criteria write them: plain decimal text, no leading blank.
  std::string G() const;
  std::string D() const;
  std::string F() const;

  // " where gid = G and did = D and fid = F"
  std::string WhereClause() const;
  // "gid = G and did = D and fid = F"
  std::string Criterion() const;

  // A farm is chosen when the farm list's bound id is not 0.
  bool Chosen() const { return fid != 0; }
};

// Reads gid, did and fid from the bound values of the start form's governorate, directorate
// and farm lists (the leading number of each, 0 when there is none).
FarmKey ReadFarmKey();

// The chosen farm's name: the farm list's shown text.
std::string ChosenFarmName();

// An id written as plain decimal text: the leading number of a bound value.
std::string IdText(const std::string& boundText);

}  // namespace farmdb
