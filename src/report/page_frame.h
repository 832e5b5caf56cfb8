#pragma once

#include <string_view>

#include "report/page_writer.h"

namespace pitboard {

// The date line of the page head. A date of at least three "/"-separated pieces
// (empty pieces skipped) that each start with a decimal integer p1, p2, p3 gives
// "\tDate: p2/p3/yy" with yy = p1 % 100, each at least two digits; any other date
// is written as it stands.
void WriteDateLine(PageWriter& page, std::string_view sessionDate);

}  // namespace pitboard
