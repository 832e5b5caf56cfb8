#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "session/session.h"

namespace pitboard::fuzz {

// What every reader's targets check the same way around their own invariants.

// Reads `bytes`, named `file`, through the entry as the content detection hands
// them over, and checks what any reading must give: never NotOpened, sessions
// exactly when Read, a problem whenever not Read, and a file read at all (Read
// or NoDriver) whole by its format's check, which is when the watch reads it.
// Returns the sessions read.
std::vector<Session> CheckedReading(std::string_view bytes, std::string_view file);

// A session of a reader that classifies it with its laps: cars in place order,
// each car once, counts and times never negative, lap places within the field.
void CheckClassifiedSession(const Session& session);

// How many laps the cars of `sessions` hold: memory must stay linear in the file.
std::size_t LapsOf(const std::vector<Session>& sessions);

// Groups `sessions` into events and checks that their document is valid UTF-8 JSON.
void CheckEventsJson(std::vector<Session> sessions);

}  // namespace pitboard::fuzz
