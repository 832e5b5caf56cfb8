#pragma once

#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// The text logs of the GTR family (GTR, GT Legends, GTR 2, RACE 07 and early
// RaceRoom): a "[Header]", then a "[SlotNNN]" section a driver, sessions ending
// at "[END]".

// True when `head`, a file's first bytes, is a text log's: past a UTF-8 byte
// order mark, blank lines and the games' "//" signature line, its first line
// starts a "[Header]" or a "[SlotNNN]" section.
bool IsGtrText(std::string_view head);

// Every session of the text log in `bytes`; `file` names it (its suffix may
// tell the sessions' kind) and becomes Session::file. NoDriver when the log has
// no driver section at all.
ResultsFile ReadGtrText(std::string_view bytes, std::string_view file, const CodePage& fallback);

// True when `bytes` end in "[END]" and nothing but blanks and line ends: the
// game has written the log to its end.
bool EndsAsWholeLog(std::string_view bytes);

}  // namespace pitboard
