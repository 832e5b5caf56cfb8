// The whole conversion from a log's bytes to the page's bytes: read, accept, write.
#include "fuzz/fuzz_support.h"
#include "model/log_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  static ResultModel model;
  model = FilledModel(0);
  const ReadResult reading = ReadResultLogBytes(AsBytes(data, size), model);
  if (CheckAcceptance(reading, model.slots) != Acceptance::Accepted) return 0;
  CheckResultsPage(model);
  return 0;
}
