#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace pitboard {

// The league file a program's command line names, as Explorer passes a file
// dropped on the program: the whole line, in quotes or not, blanks around it
// dropped. Nullopt for an empty line.
std::optional<std::wstring> LeagueFileArgument(std::wstring_view commandLine);

// What building a league's site beside its file came to, for a message box.
struct LeagueBuildReport {
  bool built = false;
  std::wstring message;
};

// Builds the site of the league file at `leagueFile` into the folder "site"
// beside it (made when missing), as `pitboard site --league FILE -o DIR` does.
// The message says where the index went, or what was wrong ("FILE:LINE: PROBLEM").
LeagueBuildReport BuildLeagueSiteBeside(const std::wstring& leagueFile, const CodePage& fallback);

}  // namespace pitboard
