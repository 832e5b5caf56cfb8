#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// The first argument "json" asks for the JSON document; any other first
// argument is the classic conversion's, unchanged. A log named "json" is
// converted when given another way: "./json", or "-- json".
inline constexpr std::wstring_view JSON_COMMAND = L"json";
// The first argument "site" asks for a results site, in the same way.
inline constexpr std::wstring_view SITE_COMMAND = L"site";
// The first argument "post" asks for a forum post of the logs' sessions.
inline constexpr std::wstring_view POST_COMMAND = L"post";

enum class Command {
  ConvertPages,  // pitboard [OPTIONS] LOG...
  WriteJson,     // pitboard json [OPTIONS] LOG...
  BuildSite,     // pitboard site [OPTIONS] -o DIR LOG..., or --league FILE -o DIR;
                 // with --watch FOLDER, no LOG
  WritePost,     // pitboard post [OPTIONS] LOG...
};

// The markup of a forum post.
enum class PostFormat { Markdown, BBCode, Text };

// What the pitboard command line was asked to do.
struct CommandLine {
  Command command = Command::ConvertPages;
  std::vector<std::wstring> logs;
  std::optional<std::wstring> output;         // -o, --output; "-" for standard output
  std::optional<std::wstring> qualifyingLog;  // -q, --qualifying; pages only
  std::optional<std::wstring> codePage;       // --codepage
  std::optional<std::wstring> title;          // --title; site only
  std::optional<std::wstring> watchFolder;    // --watch; site only
  std::optional<std::wstring> format;         // --format as given; post only
  PostFormat postFormat = PostFormat::Markdown;  // what --format names
  std::optional<std::wstring> league;         // --league; site only, instead of LOGs
  std::vector<std::wstring> moreLeagues;      // site: each --league after the first, in order
  bool help = false;
  bool version = false;
  std::wstring error;  // a usage error; empty when the arguments are fine
};

// Reads the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::wstring>& arguments);

// The usage of `command`; the formats it reads and the endings of a folder's
// results files come from the readers' table.
std::string UsageOf(Command command);
// The command that prints that usage: "pitboard --help", "pitboard site --help".
const char* HelpCommandOf(Command command);

}  // namespace pitboard
