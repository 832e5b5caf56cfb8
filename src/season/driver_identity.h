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
// in spaces around them are the same.
class DriverIdentity {
 public:
  explicit DriverIdentity(const std::vector<AliasRule>& aliases);

  // The key that joins one driver's results: equal keys, one driver. Keys of
  // an alias, an account and a name never meet, however alike their texts.
  std::string KeyOf(const DriverResult& driver) const;
  // The name the league knows him by, when an alias names him.
  std::optional<std::string> AliasNameOf(const DriverResult& driver) const;
  // True when `who` (a name, an alias or an account, as a penalty or a team
  // writes it) names `driver`.
  bool Names(std::string_view who, const DriverResult& driver) const;

 private:
  const std::string* AliasFor(std::string_view nameOrAccount) const;

  // Every alias, and every alias rule's own name, to that name.
  std::unordered_map<std::string, std::string> m_aliasNames;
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
