// pitboard_read_files FOLDER: reads every results file under FOLDER as the site
// build does, and keeps nothing: the floor `pitboard site` is timed against
// (bench/hub_scale). Prints the files and sessions read.
#include <cstdio>
#include <string>

#include "formats/results_file.h"
#include "framework/wide_text.h"
#include "text/code_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pitboard_read_files FOLDER\n");
    return 2;
  }
  std::string problem;
  const std::vector<std::wstring> files =
      pitboard::ResultsFilesUnder(pitboard::Utf8ToWide(argv[1]), &problem);
  if (!problem.empty()) {
    std::fprintf(stderr, "pitboard_read_files: %s\n", problem.c_str());
    return 1;
  }
  std::size_t sessions = 0;
  std::size_t unread = 0;
  for (const std::wstring& path : files) {
    const pitboard::ResultsFile file = pitboard::ReadResultsFile(path, pitboard::Windows1252());
    sessions += file.sessions.size();
    unread += file.status != pitboard::ResultsStatus::Read;
  }
  std::printf("%zu files, %zu sessions, %zu unread\n", files.size(), sessions, unread);
  return 0;
}
