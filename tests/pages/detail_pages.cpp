// Writes the pages of the sample sessions with classes, sectors, stints and
// incidents into a folder, for the browser checks:
//   pitboard_detail_pages FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include "report/page_in_memory.h"
#include "site/html_writer.h"
#include "site/session_page.h"
#include "support/detail_sessions.h"

namespace {

// The page is rendered completely in memory before the file is opened. Opening the file empties an
// older one of that name, so a failed run doesn't leave the previous page behind.
bool WritePage(const std::string& path, const pitboard::Session& session,
               const pitboard::SessionPageInfo& info) {
  pitboard::PageInMemory bytes;
  pitboard::HtmlWriter out(bytes);
  pitboard::WriteSessionPage(out, session, info);
  std::ofstream file(path, std::ios::binary);
  // The flush runs before the bytes are read; when it fails, && skips the write and the result is
  // false.
  return out.Flush() && file.write(bytes.bytes().data(), bytes.bytes().size()).good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pitboard_detail_pages FOLDER\n";
    return 2;
  }
  // The folder must exist already, since opening a file for writing creates no folders.
  const std::string folder = argv[1];
  pitboard::SessionPageInfo race{"Endurance Cup", "Race", "index.html"};
  race.decisions = {{"Greta Holm", "+5 s", "Causing a collision", 8, 9, 1},
                    {"Eva Lind", "No further action", "Racing incident", 5, 5, 3}};
  // The pages are written in order, and a failure of the race page means the qualifying page isn't
  // tried.
  const bool written =
      WritePage(folder + "/multiclass_race.html", pitboard::testing::SampleMulticlassRace(),
                race) &&
      WritePage(folder + "/cup_qualifying.html", pitboard::testing::SampleCupQualifying(),
                {"Endurance Cup", "Qualifying", "index.html"});
  if (!written) std::cerr << "pitboard_detail_pages: can't write the pages in " << folder << "\n";
  return written ? 0 : 1;
}
