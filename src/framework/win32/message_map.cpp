/*
 * Finds the handler for a window message by walking the target's own rows first and then each base
 * map's, so a derived class's row wins over a base row for the same message.
 */
#include "framework/win32/message_map.h"

namespace pitboard {
namespace {

bool Takes(const MessageMapEntry& entry, UINT message, WPARAM wParam) {
  if (entry.message != message) return false;
  if (message != WM_COMMAND) return true;
  // Button clicks and menu commands both carry notification code 0.
  return HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == entry.commandId;
}

}  // namespace

const MessageMap& MessageTarget::GetMessageMap() const {
  static constexpr MessageMap EMPTY_MAP{nullptr, {}};
  return EMPTY_MAP;
}

bool MessageTarget::Dispatch(UINT message, WPARAM wParam, LRESULT& result) {
  for (const MessageMap* map = &GetMessageMap(); map != nullptr; map = map->base) {
    for (const MessageMapEntry& entry : map->entries) {
      if (Takes(entry, message, wParam)) {
        // The handler has already run by the time true is returned; on false, `result` still holds
        // what the caller put there.
        result = entry.call(*this);
        return true;
      }
    }
  }
  return false;
}

}  // namespace pitboard
