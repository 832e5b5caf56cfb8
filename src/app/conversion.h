#pragma once

#include <string>

#include "app/conversion_host.h"
#include "text/code_page.h"
#include "model/result_model.h"

namespace pitboard {

enum class ConversionOutcome {
  LogNotOpened,    // nothing shown
  Rejected,        // one "Error" box
  Cancelled,       // the save chooser was cancelled
  PageNotWritten,  // "Can't write the export file."
  PageWritten,     // "Convert Complete."
};

// One whole conversion of the log at `logPath` into a page, asking `host` whatever
// the user must answer. Refills `model`. Log texts that aren't UTF-8 are read by
// `fallback`.
ConversionOutcome RunConversion(ConversionHost& host, const std::wstring& logPath,
                                ResultModel& model, const CodePage& fallback = Windows1252());

}  // namespace pitboard
