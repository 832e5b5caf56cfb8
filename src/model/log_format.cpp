/*
 * Cuts single values out of a log line by its separators; a missing field reads as empty text or
 * 0.
 */
#include "model/log_format.h"

#include "text/fields.h"

namespace pitboard {

std::string_view KeyValue(std::string_view line) { return TextOr(NthField(line, 2, "=")); }

int32_t SlotNumber(std::string_view line) {
  FieldSplitter splitter(line);
  splitter.Next('t');
  return NumberOr(splitter.Next(']'));
}

std::string_view SceneTrackName(std::string_view sceneLine) {
  const LastField last = FindLastField(sceneLine, "\\");
  // Fewer than two fields means the line has no backslash.
  const std::string_view scene = last.count >= 2 ? last.text : KeyValue(sceneLine);
  return TextOr(NthField(scene, 1, "."));
}

}  // namespace pitboard
