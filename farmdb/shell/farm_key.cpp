/*
 * Keeps the one registered FarmProvider in a function-local static and reads the chosen farm
 * through it, falling back to an all-zero key and an empty name while no function is set. The
 * key's ids become decimal text through NumberText and are joined into the criterion and the where
 * clause.
 */
#include "farmdb/shell/farm_key.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

FarmProvider& Provider() {
  static FarmProvider provider;
  return provider;
}

}  // namespace

std::string FarmKey::G() const { return rt::NumberText(gid); }
std::string FarmKey::D() const { return rt::NumberText(did); }
std::string FarmKey::F() const { return rt::NumberText(fid); }

std::string FarmKey::WhereClause() const { return " where " + Criterion(); }

std::string FarmKey::Criterion() const {
  return "gid = " + G() + " and did = " + D() + " and fid = " + F();
}

void RegisterFarmProvider(FarmProvider provider) { Provider() = std::move(provider); }

// Resetting to an empty provider sends later reads back to those defaults.
void WithdrawFarmProvider() { Provider() = FarmProvider{}; }

FarmKey ReadFarmKey() {
  const FarmProvider& provider = Provider();
  return provider.key ? provider.key() : FarmKey{};
}

std::string ChosenFarmName() {
  const FarmProvider& provider = Provider();
  return provider.name ? provider.name() : std::string();
}

std::string IdText(const std::string& boundText) { return rt::NumberText(rt::Val(boundText)); }

}  // namespace farmdb
