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

void DriverIdentity::LearnAccounts(const std::vector<Round>& rounds) {
  for (const Round& round : rounds) {
    for (const Session& session : round.sessions) {
      for (const DriverResult& driver : session.results) {
        if (!driver.player || driver.player->empty() || !driver.drivers.empty()) continue;
        const auto [found, added] = m_accounts.emplace(driver.name, *driver.player);
        if (!added && found->second != *driver.player) found->second.clear();
      }
    }
  }
}

const std::string* DriverIdentity::AliasFor(std::string_view nameOrAccount) const {
  const auto found = m_aliasNames.find(std::string(nameOrAccount));
  return found == m_aliasNames.end() ? nullptr : &found->second;
}

std::optional<std::string> DriverIdentity::AccountOf(const CarDriver& member) const {
  const auto found = m_accounts.find(member.name);
  if (found == m_accounts.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

std::optional<std::string> DriverIdentity::AliasNameOf(
    std::string_view name, const std::optional<std::string>& account) const {
  if (account) {
    if (const std::string* alias = AliasFor(*account)) return *alias;
  }
  if (const std::string* alias = AliasFor(name)) return *alias;
  return std::nullopt;
}

std::string DriverIdentity::KeyOf(std::string_view name,
                                  const std::optional<std::string>& account) const {
  if (const std::optional<std::string> alias = AliasNameOf(name, account))
    return Key(ALIAS_KEY, *alias);
  if (account) return Key(ACCOUNT_KEY, *account);
  return Key(NAME_KEY, name);
}

bool DriverIdentity::Names(std::string_view who, std::string_view name,
                           const std::optional<std::string>& account) const {
  if (name == who || (account && *account == who)) return true;
  const std::string* alias = AliasFor(who);
  return alias && AliasNameOf(name, account) == *alias;
}

std::optional<std::string> DriverIdentity::AliasNameOf(const DriverResult& driver) const {
  return AliasNameOf(driver.name, driver.player);
}

std::optional<std::string> DriverIdentity::AliasNameOf(const CarDriver& member) const {
  return AliasNameOf(member.name, AccountOf(member));
}

std::string DriverIdentity::KeyOf(const DriverResult& driver) const {
  return KeyOf(driver.name, driver.player);
}

std::string DriverIdentity::KeyOf(const CarDriver& member) const {
  return KeyOf(member.name, AccountOf(member));
}

bool DriverIdentity::Names(std::string_view who, const DriverResult& driver) const {
  return Names(who, driver.name, driver.player);
}

bool DriverIdentity::Names(std::string_view who, const CarDriver& member) const {
  return Names(who, member.name, AccountOf(member));
}

bool DriverIdentity::NamesAnyoneOf(std::string_view who, const DriverResult& car) const {
  if (Names(who, car)) return true;
  for (const CarDriver& member : car.drivers) {
    if (Names(who, member)) return true;
  }
  return false;
}

}  // namespace pitboard
