#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/pitboard_cli.h"

int wmain(int argc, wchar_t** argv) {
  // A page sent to standard output keeps its bytes: its CR LF line ends are
  // already in it.
  _setmode(_fileno(stdout), _O_BINARY);
  std::vector<std::wstring> arguments(argv + 1, argv + argc);
  return pitboard::RunPitboard(arguments, std::cout, std::cerr);
}
