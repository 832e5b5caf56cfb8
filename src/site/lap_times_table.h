#pragma once

// The lap times table: every lap of every driver, shaded as a heat map.

#include "session/session.h"
#include "site/html_writer.h"

namespace pitboard {

// Every lap of every driver as a heat map, with its legend.
void WriteLapTimes(HtmlWriter& out, const Session& session);

}  // namespace pitboard
