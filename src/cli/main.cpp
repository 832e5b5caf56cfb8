#include <cstdio>
#include <string>
#include <vector>

#include "cli/pitboard_cli.h"
#include "cli/text_output.h"
#include "framework/wide_text.h"

// Arguments arrive as UTF-8 bytes; any byte string, such as a file name that
// isn't UTF-8, comes back unchanged when the path is opened.
int main(int argc, char** argv) {
  std::vector<std::wstring> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(pitboard::Utf8ToWide(argv[i]));
  pitboard::StandardStream out(stdout);
  pitboard::StandardStream err(stderr);
  return pitboard::RunPitboard(arguments, out, err);
}
