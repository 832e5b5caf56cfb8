/*
 * Chooses the lists of a game and looks up ids in them. SmsName goes through FindSmsEntry and
 * falls back to the number as text, so an unknown id still gives something to show.
 */
#include "formats/sms_stats/sms_lists.h"

#include <algorithm>

namespace pitboard {

// In the code the build writes from the lists.
extern const SmsList AMS2_LISTS;
extern const SmsList PC2_LISTS;
extern const SmsList PC1_LISTS;

const SmsList& ListsOf(SmsGame game) {
  switch (game) {
    case SmsGame::ProjectCars:
      return PC1_LISTS;
    case SmsGame::ProjectCars2:
      return PC2_LISTS;
    case SmsGame::Automobilista2:
      break;
  }
  // Outside the switch so that each path returns a list, even for a value that is no enumerator.
  return AMS2_LISTS;
}

const SmsListEntry* FindSmsEntry(std::span<const SmsListEntry> list, int32_t id) {
  // A linear search that needs no sorted list; of duplicate ids the first wins.
  const auto found =
      std::find_if(list.begin(), list.end(), [id](const SmsListEntry& e) { return e.id == id; });
  return found == list.end() ? nullptr : &*found;
}

std::string SmsName(std::span<const SmsListEntry> list, int32_t id) {
  const SmsListEntry* entry = FindSmsEntry(list, id);
  return entry ? std::string(entry->name) : std::to_string(id);
}

std::string_view SmsGameName(SmsGame game) {
  switch (game) {
    case SmsGame::ProjectCars:
      return "Project CARS";
    case SmsGame::ProjectCars2:
      return "Project CARS 2";
    case SmsGame::Automobilista2:
      break;
  }
  return "Automobilista 2";
}

}  // namespace pitboard
