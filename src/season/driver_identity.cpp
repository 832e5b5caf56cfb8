#include "season/driver_identity.h"

namespace pitboard {
namespace {

// The prefixes keep an account, a name and an alias of equal text apart.
constexpr std::string_view ALIAS_KEY = "alias:";
constexpr std::string_view ACCOUNT_KEY = "account:";
constexpr std::string_view NAME_KEY = "name:";

std::string Key(std::string_view prefix, std::string_view value) {
  return std::string(prefix).append(value);
}

}  // namespace

DriverIdentity::DriverIdentity(const std::vector<AliasRule>& aliases) {
  for (const AliasRule& rule : aliases) {
    m_aliasNames.emplace(rule.name, rule.name);
    for (const std::string& alias : rule.aliases) m_aliasNames.emplace(alias, rule.name);
  }
}

const std::string* DriverIdentity::AliasFor(std::string_view nameOrAccount) const {
  const auto found = m_aliasNames.find(std::string(nameOrAccount));
  return found == m_aliasNames.end() ? nullptr : &found->second;
}

std::optional<std::string> DriverIdentity::AliasNameOf(const DriverResult& driver) const {
  if (driver.player) {
    if (const std::string* name = AliasFor(*driver.player)) return *name;
  }
  if (const std::string* name = AliasFor(driver.name)) return *name;
  return std::nullopt;
}

std::string DriverIdentity::KeyOf(const DriverResult& driver) const {
  if (const std::optional<std::string> alias = AliasNameOf(driver)) return Key(ALIAS_KEY, *alias);
  if (driver.player) return Key(ACCOUNT_KEY, *driver.player);
  return Key(NAME_KEY, driver.name);
}

bool DriverIdentity::Names(std::string_view who, const DriverResult& driver) const {
  if (driver.name == who || (driver.player && *driver.player == who)) return true;
  const std::string* alias = AliasFor(who);
  return alias && AliasNameOf(driver) == *alias;
}

}  // namespace pitboard
