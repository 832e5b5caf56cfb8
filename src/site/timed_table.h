#pragma once

// The classification of a qualifying, practice or warm-up session: by best lap.

#include "session/session.h"
#include "site/html_writer.h"

namespace pitboard {

// Qualifying, practice, warm-up: by best lap, gap to the fastest, laps run.
void WriteTimedClassification(HtmlWriter& out, const Session& session);

}  // namespace pitboard
