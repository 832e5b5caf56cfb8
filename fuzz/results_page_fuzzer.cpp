// The whole conversion from a log's bytes to the page's bytes: read, accept, the
// proposed page name, the page.
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/result_log_reader.h"
#include "report/export_name.h"
#include "report/page_file.h"

namespace pitboard::fuzz {
namespace {

// The name proposed for the page stays in the log's folder and within the
// chooser's 255 characters, whatever date and track the log gives.
void CheckProposedName(const SessionHeader& header) {
  const std::wstring folder = L"C:\\Logs\\";
  const std::wstring name = BuildExportName(folder + L"race.txt", FieldText(header.sessionDate),
                                            FieldText(header.trackName));
  FUZZ_CHECK(name.size() <= 255);
  FUZZ_CHECK(name.starts_with(folder) && name.ends_with(L".html"));
  for (const wchar_t c : std::wstring_view(name).substr(folder.size())) {
    FUZZ_CHECK(c >= 0x20 && c != 0x7F &&
               std::wstring_view(L"\\/:*?\"<>|").find(c) == std::wstring_view::npos);
  }
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  static ResultModel model;
  model = FilledModel(0);
  const ReadResult reading = ReadResultLogBytes(AsBytes(data, size), model);
  if (CheckAcceptance(reading, model.slots) != Acceptance::Accepted) return 0;
  CheckProposedName(model.header);
  CheckResultsPage(model);
  return 0;
}
