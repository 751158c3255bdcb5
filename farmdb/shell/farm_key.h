#pragma once
// The chosen farm, as every form reads it at the moment of use. The start form registers
// itself as the farm provider; a form asks here and never reaches into the start form.
#include <functional>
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

// What the start form hands out: the key as its lists hold it now, and the chosen name.
struct FarmProvider {
  std::function<FarmKey()> key;
  std::function<std::string()> name;
};

// The start form registers itself when it is made and withdraws when it goes.
void RegisterFarmProvider(FarmProvider provider);
void WithdrawFarmProvider();

// The chosen farm's key (all 0 when no start form is there).
FarmKey ReadFarmKey();
// The chosen farm's name: the farm list's shown text.
std::string ChosenFarmName();
// Whether a farm is chosen now.
inline bool FarmChosen() { return ReadFarmKey().Chosen(); }

// An id written as plain decimal text: the leading number of a bound value.
std::string IdText(const std::string& boundText);

}  // namespace farmdb
