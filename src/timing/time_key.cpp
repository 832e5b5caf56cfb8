/*
 * Turns any text into its sort key: a marker decides the kind and leaves the fields 0, otherwise
 * SplitTimeFields fills them.
 */
#include "timing/time_key.h"

#include "timing/time_fields.h"
#include "timing/time_markers.h"

namespace pitboard {

TimeKey MakeTimeKeyOfAnyText(std::string_view text) {
  const unsigned markers = FindMarkers(text);
  // The order matters for "DNF DQ", which ranks as DQ.
  if (markers & MARKER_DQ) return TimeKey{TimeKey::DQ};
  if (markers & MARKER_DNF) return TimeKey{TimeKey::DNF};
  if (markers & MARKER_NO_TIME) return TimeKey{TimeKey::NO_TIME};
  const TimeFields fields = SplitTimeFields(text);
  return TimeKey{TimeKey::TIME, fields.hours, fields.minutes, fields.seconds, fields.fraction};
}

}  // namespace pitboard
