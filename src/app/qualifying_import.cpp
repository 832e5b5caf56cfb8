/*
 * Runs the import as a chain of offer, question, chooser and reading, in which a refusal at one of
 * the first three ends it quietly. Only a log found not to match brings an error box, and nothing
 * is returned to the caller.
 */
#include "app/qualifying_import.h"

#include <string>

#include "app/messages.h"
#include "model/qualifying_log_reader.h"

namespace pitboard {
namespace {

// Null for None, which the caller takes as nothing to show.
const wchar_t* MismatchMessage(QualifyingMismatch mismatch) {
  switch (mismatch) {
    case QualifyingMismatch::Game:
      return MSG_NOT_SAME_GAME;
    case QualifyingMismatch::Version:
      return MSG_NOT_SAME_VERSION;
    case QualifyingMismatch::Track:
      return MSG_NOT_SAME_TRACK;
    case QualifyingMismatch::None:
      break;
  }
  return nullptr;
}

}  // namespace

void ImportQualifyingLog(ConversionHost& host, const SessionHeader& header, SlotTable& table,
                         bool qualTimeSeen) {
  if (!IsQualifyingImportOffered(header, qualTimeSeen)) return;
  if (host.MessageBox(MSG_IMPORT_QUESTION, CAPTION_NONE, BOX_OK_CANCEL | BOX_ICON_QUESTION) !=
      ANSWER_OK) {
    return;
  }
  std::wstring path;
  if (!host.SelectOpenFile(TITLE_SELECT_QUALIFYING, path)) return;
  // The opened log is a temporary: it lasts until this statement ends, after the reader has
  // returned.
  const QualifyingReading reading = ReadQualifyingLog(host.OpenLog(path).get(), header, table);
  if (const wchar_t* message = MismatchMessage(reading.mismatch)) {
    host.MessageBox(message, CAPTION_ERROR, BOX_ICON_STOP | BOX_OK);
  }
}

}  // namespace pitboard
