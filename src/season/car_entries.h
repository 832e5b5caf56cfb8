#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "season/driver_identity.h"
#include "season/league.h"
#include "session/session.h"

namespace pitboard {

// The key that joins one car's results across a season, for each car of
// `session`: its number and team where the file gives either, else its crew
// (the keys of its drivers). Two cars of one session never share a key: where
// number and team don't tell them apart, their crews do.
using EntryKeyMap = std::unordered_map<const DriverResult*, std::string>;
EntryKeyMap EntryKeys(const Session& session, const DriverIdentity& identity);

// True when a car of a race or qualifying session of `rounds` was shared.
bool HasCrews(const std::vector<Round>& rounds);

}  // namespace pitboard
