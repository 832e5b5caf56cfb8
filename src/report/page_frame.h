#pragma once

#include <string_view>

#include "model/result_model.h"
#include "report/page_writer.h"
#include "report/palette.h"

namespace pitboard {

// Page head up to the qualifying heading.
void WritePageHead(PageWriter& page, const Palette& palette, const SessionHeader& header);
// "</BODY>", "</HTML>".
void WritePageEnd(PageWriter& page);

// The date line of the page head. A date of at least three "/"-separated pieces
// (empty pieces skipped) that each start with a decimal integer p1, p2, p3 gives
// "\tDate: p2/p3/yy" with yy = p1 % 100, each at least two digits; any other date
// is written as it stands.
void WriteDateLine(PageWriter& page, std::string_view sessionDate);

}  // namespace pitboard
