#pragma once

#include <cstdint>
#include <string_view>

namespace pitboard {

// The decimal integer at the start of `text`: leading white space skipped, an
// optional sign, then the digits up to the first other byte; 0 when there are
// none. A value beyond the int32 range saturates at its end.
int32_t ReadNumber(std::string_view text);

}  // namespace pitboard
