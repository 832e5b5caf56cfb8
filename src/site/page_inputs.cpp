#include "site/page_inputs.h"

namespace pitboard {
namespace {

// Separates the parts, none of which holds it: paths and texts are UTF-8.
constexpr char SEPARATOR = '\0';

}  // namespace

std::string PageInputs(const PlannedEvent& event, const PlannedSession& page) {
  std::string inputs = page.fileName;
  inputs.append(1, SEPARATOR).append(page.name).append(1, SEPARATOR).append(event.title);
  // The links to the other sessions' pages.
  for (const PlannedSession& sibling : event.sessions) {
    inputs.append(1, SEPARATOR).append(sibling.fileName);
    inputs.append(1, SEPARATOR).append(sibling.name);
  }
  for (const Session& session : event.event->sessions) {
    inputs.append(1, SEPARATOR).append(session.file);
    inputs.append(1, SEPARATOR).append(std::to_string(session.indexInFile));
  }
  return inputs;
}

}  // namespace pitboard
