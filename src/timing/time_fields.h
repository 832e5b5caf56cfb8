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
  // False when the text lacks a piece of either shape (no ":", or no "." after it);
  // the missing fields then read as 0.
  bool complete = false;
};

// Splits `text` into its fields without reading past its end.
TimeFields SplitTimeFields(std::string_view text);

}  // namespace pitboard
