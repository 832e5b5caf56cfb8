#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/result_model.h"
#include "report/palette.h"

namespace pitboard {

inline constexpr Palette TEST_PALETTE = {"AAAAAA", "BBBBBB", "CCCCCC",
                                         "DDDDDD", "EEEEEE", "FFFFFF"};

// Starts the next record of `table` with `slotId` and `driverName`.
SlotRecord& AddDriver(SlotTable& table, int32_t slotId, std::string_view driverName = "");

// The slotIds of the records in use, in table order.
std::vector<int32_t> SlotIds(const SlotTable& table);

// How many times `part` stands in `text`, overlapping ones counted.
std::size_t Count(std::string_view text, std::string_view part);

// The number of table rows on `page`: its lines that open a row.
std::size_t CountTableRows(std::string_view page);

// Every row of the tables on `page`, as the contents of its cells: the bytes
// between each cell's opening line and its "</TD>" line.
std::vector<std::vector<std::string>> TableRows(std::string_view page);

}  // namespace pitboard
