#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "season/league.h"
#include "session/session.h"

namespace pitboard {

// Who a driver of a session is, across files, formats and seasons: the aliases
// join a player's accounts and names into one driver; without an alias a driver
// is his account (player id) where the file gives one, else his name. Names,
// accounts and aliases that differ only in the case of their ASCII letters or
// in spaces around them are the same. A member of a shared car is known by his
// name (the files give a crew's members no account of their own), or by the
// account of the one driver who raced alone under that name in the season.
class DriverIdentity {
 public:
  explicit DriverIdentity(const std::vector<AliasRule>& aliases);

  // Learns the accounts of the drivers who raced alone in `rounds`, for the
  // members of crews who have the same name; a name raced under two accounts
  // stays a name.
  void LearnAccounts(const std::vector<Round>& rounds);

  // The key that joins one driver's results: equal keys, one driver. Keys of
  // an alias, an account and a name never meet, however alike their texts.
  std::string KeyOf(const DriverResult& driver) const;
  std::string KeyOf(const CarDriver& member) const;
  // The name the league knows him by, when an alias names him.
  std::optional<std::string> AliasNameOf(const DriverResult& driver) const;
  std::optional<std::string> AliasNameOf(const CarDriver& member) const;
  // True when `who` (a name, an alias or an account, as a penalty or a team
  // writes it) names `driver`: the car's driver, or the crew as a whole.
  bool Names(std::string_view who, const DriverResult& driver) const;
  // True when `who` names this member of a crew.
  bool Names(std::string_view who, const CarDriver& member) const;
  // True when `who` names the car's driver, its crew or one of the crew.
  bool NamesAnyoneOf(std::string_view who, const DriverResult& car) const;

 private:
  const std::string* AliasFor(std::string_view nameOrAccount) const;
  std::optional<std::string> AliasNameOf(std::string_view name,
                                         const std::optional<std::string>& account) const;
  std::string KeyOf(std::string_view name, const std::optional<std::string>& account) const;
  bool Names(std::string_view who, std::string_view name,
             const std::optional<std::string>& account) const;
  std::optional<std::string> AccountOf(const CarDriver& member) const;

  // Every alias, and every alias rule's own name, to that name.
  std::unordered_map<std::string, std::string> m_aliasNames;
  // A lone driver's name to his account; empty where the name has two.
  std::unordered_map<std::string, std::string> m_accounts;
};

// `text` without the spaces around it and with its ASCII letters small: how
// names and accounts are compared.
std::string FoldedName(std::string_view text);

// The file stem of the pages of the driver whose DriverIdentity key is `key`:
// small ASCII letters, digits and "-" from the key's text (at most 40), then
// "-" and 12 hexadecimal digits of a hash of the whole key. The same key gives
// the same stem on every run; keys that read alike ("a/b", "a_b") get
// different hashes, and no two stems differ in case alone.
std::string DriverFileStem(std::string_view key);

}  // namespace pitboard
