#pragma once

// The race page's starting grid.

#include "session/session.h"
#include "site/html_writer.h"

namespace pitboard {

// Race: the starting grid, with qualifying times where the log has them.
void WriteStartingGrid(HtmlWriter& out, const Session& race);

}  // namespace pitboard
