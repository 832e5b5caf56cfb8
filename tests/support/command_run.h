#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_folder.h"

namespace pitboard {

// How a command's run ended: its exit status (-1 when it didn't exit) and what
// it wrote to standard output and standard error.
struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// `argument` as one word of a shell's command line.
inline std::string ShellQuoted(const std::string& argument) {
  std::string quoted = "'";
  for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs `program` with `arguments` as a user would from a shell; what it prints
// is caught in files of `capture`.
inline Finished RunCommand(const std::string& program, const std::vector<std::string>& arguments,
                           const TestFolder& capture) {
  std::string command = ShellQuoted(program);
  for (const std::string& argument : arguments) command.append(" ").append(ShellQuoted(argument));
  command.append(" >").append(ShellQuoted(capture.Path("stdout").string()));
  command.append(" 2>").append(ShellQuoted(capture.Path("stderr").string()));
  const int status = std::system(command.c_str());
  Finished run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = capture.Read("stdout");
  run.err = capture.Read("stderr");
  return run;
}

}  // namespace pitboard
