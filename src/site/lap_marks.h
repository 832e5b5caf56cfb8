#pragma once

#include <string>

#include "session/session.h"
#include "site/html_writer.h"
#include "site/lap_shade.h"
#include "site/session_details.h"

namespace pitboard {

// What the lap times table marks on a lap beyond its shade, where the file
// tells: a lap the game voided is struck through and never shaded as a best; a
// pit lap carries "pit".

// The CSS classes of the cell of `lap` (nullptr: a lap without a line) shaded `shade`.
std::string LapCellClass(LapShade shade, const LapResult* lap);
// The marks after the lap's time.
void WriteLapMarks(HtmlWriter& out, const LapResult* lap);
// The legend's entries for the marks the session has.
void WriteLapMarksLegend(HtmlWriter& out, const SessionDetails& details);

}  // namespace pitboard
