#include "timing/time_fields.h"

#include <optional>

#include "text/fields.h"

namespace pitboard {
namespace {

// Seconds and fraction from the pieces of `cursor` at ".".
void ReadSecondsAndFraction(FieldSplitter& cursor, TimeFields& fields) {
  const auto seconds = cursor.Next('.');
  const auto fraction = cursor.Next('.');
  fields.seconds = NumberOr(seconds);
  fields.fraction = NumberOr(fraction);
  fields.complete = seconds && fraction;
}

}  // namespace

TimeFields SplitTimeFields(std::string_view text) {
  TimeFields fields;
  FieldSplitter cursor(text);
  const auto first = cursor.Next(':');
  const auto second = cursor.Next(':');
  if (!second) {
    // Nothing after the first ":" (or no ":" at all): the short shape with
    // only its minutes.
    fields.minutes = NumberOr(first);
    return fields;
  }
  if (second->find('.') != std::string_view::npos) {
    fields.minutes = ReadNumber(*first);
    FieldSplitter secondCursor(*second);
    ReadSecondsAndFraction(secondCursor, fields);
  } else {
    fields.hours = ReadNumber(*first);
    fields.minutes = ReadNumber(*second);
    ReadSecondsAndFraction(cursor, fields);
  }
  return fields;
}

}  // namespace pitboard
