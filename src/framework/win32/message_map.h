#pragma once

#include <span>
#include <type_traits>

#include "framework/win32/windows_api.h"

namespace pitboard {

class MessageTarget;

// One row of a message map: the window message it takes and, for WM_COMMAND, the
// command id (a button's control id) it takes it for; `call` runs the handler.
struct MessageMapEntry {
  UINT message;
  UINT commandId;
  LRESULT (*call)(MessageTarget& target);
};

// The rows a class adds, and the map of its base class, searched after them.
struct MessageMap {
  const MessageMap* base;
  std::span<const MessageMapEntry> entries;
};

// Anything that takes messages through a message map: the application and its windows.
class MessageTarget {
 public:
  virtual ~MessageTarget() = default;

  // The class's own map; its base maps are reached through it.
  virtual const MessageMap& GetMessageMap() const;

  // Runs the first handler of the map chain that takes `message` (a WM_COMMAND is
  // taken only for a button click or a command, by the id in the low word of
  // `wParam`). False when no handler takes it.
  bool Dispatch(UINT message, WPARAM wParam, LRESULT& result);
};

namespace message_map_detail {

template <class Handler>
struct HandlerOf;

template <class Target, class Result>
struct HandlerOf<Result (Target::*)()> {
  using Class = Target;
  using Return = Result;
};

template <auto Handler>
LRESULT CallHandler(MessageTarget& target) {
  using Traits = HandlerOf<decltype(Handler)>;
  auto& self = static_cast<typename Traits::Class&>(target);
  if constexpr (std::is_void_v<typename Traits::Return>) {
    (self.*Handler)();
    return 0;
  } else {
    return reinterpret_cast<LRESULT>((self.*Handler)());
  }
}

}  // namespace message_map_detail

// A row that sends `message` to the member function `Handler`, which takes no
// arguments and returns nothing or a handle (the message's result).
template <auto Handler>
constexpr MessageMapEntry MapMessage(UINT message) {
  return {message, 0, &message_map_detail::CallHandler<Handler>};
}

// A row that sends a click on button `id` (or the command `id`) to `Handler`.
template <auto Handler>
constexpr MessageMapEntry MapCommand(UINT id) {
  return {WM_COMMAND, id, &message_map_detail::CallHandler<Handler>};
}

}  // namespace pitboard
