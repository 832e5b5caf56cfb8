/*
 * Turns one result log into a results page: the log is read into the model, checked, offered a
 * qualifying import, and written where the host's save chooser says. An unopened log, a rejection,
 * a cancelled chooser and a failed store each end the run with an outcome of their own; a failed
 * import doesn't. Dialogs and files go through the host, so other front ends can answer them their
 * own way.
 */
#include "app/conversion.h"

#include <memory>

#include "app/messages.h"
#include "app/qualifying_import.h"
#include "model/result_log_reader.h"
#include "report/export_name.h"
#include "report/page_file.h"
#include "report/page_writer.h"
#include "report/results_page.h"

namespace pitboard {
namespace {

const wchar_t* RejectionMessage(Acceptance acceptance) {
  switch (acceptance) {
    case Acceptance::NotResultLog:
      return MSG_NOT_RESULT_LOG;
    case Acceptance::NoDriverTimes:
      return MSG_NO_DRIVER_TIMES;
    case Acceptance::TooManyDrivers:
      return MSG_TOO_MANY_DRIVERS;
    case Acceptance::Accepted:
      break;
  }
  // Null stands for an accepted log, which the caller takes as nothing to show.
  return nullptr;
}

// Writes the page of `model` to where `host` stores the page at `path`.
bool SavePage(ConversionHost& host, const std::wstring& path, ResultModel& model,
              const CodePage& fallback) {
  const std::unique_ptr<PageSink> sink = host.OpenPage(path);
  if (!sink) return false;
  PageWriter page(*sink, fallback);
  WriteResultsPage(page, model);
  // The order matters: a page whose flush failed must not reach Commit.
  return page.Flush() && sink->Commit();
}

}  // namespace

ConversionOutcome RunConversion(ConversionHost& host, const std::wstring& logPath,
                                ResultModel& model, const CodePage& fallback) {
  // The opened log is a temporary, released at the end of this statement, before any dialog shows.
  const ReadResult reading = ReadResultLog(host.OpenLog(logPath).get(), model);
  if (!reading.opened) return ConversionOutcome::LogNotOpened;
  if (const wchar_t* rejection = RejectionMessage(CheckAcceptance(reading, model.slots))) {
    host.MessageBox(rejection, CAPTION_ERROR, BOX_ICON_STOP | BOX_OK);
    return ConversionOutcome::Rejected;
  }

  // Has to come before SavePage, since the page is made from the model as the import leaves it.
  ImportQualifyingLog(host, model.header, model.slots, reading.qualTimeSeen);

  std::wstring pagePath = BuildExportName(logPath, FieldText(model.header.sessionDate),
                                          FieldText(model.header.trackName));
  if (!host.SelectSaveFile(pagePath)) return ConversionOutcome::Cancelled;

  if (!SavePage(host, pagePath, model, fallback)) {
    host.MessageBox(MSG_CANT_WRITE_PAGE, CAPTION_ERROR, BOX_ICON_STOP | BOX_OK);
    return ConversionOutcome::PageNotWritten;
  }
  host.MessageBox(MSG_CONVERT_COMPLETE, CAPTION_NONE, BOX_OK);
  return ConversionOutcome::PageWritten;
}

}  // namespace pitboard
