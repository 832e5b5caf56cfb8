#pragma once

#include <cstdint>
#include <string_view>

namespace pitboard {

// The four fields of a time text, short shape (m:ss.fff) or long shape (h:mm:ss.fff).
struct TimeFields {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
  int32_t fraction = 0;
  // False when the text lacks a piece of its shape (no ":", no "." after it, or no
  // seconds or fraction); the missing fields then read as 0.
  bool complete = false;
};

// Splits `text` into its fields without reading past its end. The text is cut
// at ":"; when the second piece holds a ".", it is the short shape and that
// piece gives seconds and fraction, otherwise the long shape and the rest after
// the second ":" gives them. With nothing after the first ":", the first piece
// is the minutes. Pieces are never empty: runs of separators count as one.
TimeFields SplitTimeFields(std::string_view text);

}  // namespace pitboard
