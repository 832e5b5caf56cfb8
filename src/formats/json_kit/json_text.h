#pragma once

#include <string>
#include <string_view>

#include "text/code_page.h"

namespace pitboard {

// The servers write their results as UTF-8 or as UTF-16 (ACC, often without a
// byte order mark); the JSON parser takes UTF-8 only, and rejects a whole file
// for one bad string. This turns a file's bytes into text the parser takes.

// The text of `bytes` as UTF-8 without a byte order mark: a view into `bytes`
// when they need no change, else into `storage`, which then holds the decoded text.
// - UTF-16, little or big endian, with a byte order mark or, without one, when
//   the first character is ASCII (a "{" or a blank); an unpaired surrogate gives
//   U+FFFD, an odd last byte is dropped. NUL characters after the text are dropped.
//   A UTF-16 byte order mark before text without NUL bytes (UTF-8) is dropped.
// - Within strings: one that isn't well-formed UTF-8 is read as a whole by
//   `fallback`, like the text logs' texts; a raw control character is escaped;
//   a "\u" escape of an unpaired surrogate becomes U+FFFD, and a backslash that
//   starts no escape stands for itself.
// A string cut off by the end of the text is left as it is.
// - A number past a double's range ("1e400", a hundred thousand digits) is
//   written as null: a reader takes it as no value.
std::string_view JsonTextOf(std::string_view bytes, const CodePage& fallback, std::string& storage);

}  // namespace pitboard
