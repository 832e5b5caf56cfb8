#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/pitboard_cli.h"
#include "cli/text_output.h"

int wmain(int argc, wchar_t** argv) {
  // A page sent to standard output keeps its bytes: its CR LF line ends are
  // already in it.
  _setmode(_fileno(stdout), _O_BINARY);
  std::vector<std::wstring> arguments(argv + 1, argv + argc);
  pitboard::StandardStream out(stdout);
  pitboard::StandardStream err(stderr);
  return pitboard::RunPitboard(arguments, out, err);
}
