#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "season/league.h"
#include "session/session.h"

namespace pitboard {

// Who a driver of a session is, across a season: the aliases join a player's
// accounts and names into one driver; without an alias a driver is his account
// where the log gives one, else his name.
class DriverIdentity {
 public:
  explicit DriverIdentity(const std::vector<AliasRule>& aliases);

  // The key that joins one driver's results: equal keys, one driver.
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

}  // namespace pitboard
