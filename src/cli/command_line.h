#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pitboard {

// What the pitboard command line was asked to do.
struct CommandLine {
  std::vector<std::wstring> logs;
  std::optional<std::wstring> output;         // -o, --output; "-" for standard output
  std::optional<std::wstring> qualifyingLog;  // -q, --qualifying
  std::optional<std::wstring> codePage;       // --codepage
  bool help = false;
  bool version = false;
  std::wstring error;  // a usage error; empty when the arguments are fine
};

// Reads the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::wstring>& arguments);

extern const char* const USAGE;

}  // namespace pitboard
