#pragma once

#include "model/result_model.h"
#include "report/page_writer.h"

namespace pitboard {

// The whole page of an accepted model: palette, head, the four tables, end.
void WriteResultsPage(PageWriter& page, ResultModel& model);

}  // namespace pitboard
