#pragma once

#include <string>

namespace pitboard {

// The results folder of a busy public server: `files` results files, one every
// 20 minutes from 2021 on, made from the real files of examples/reallogs (an
// rFactor 2 and an rFactor XML race, an ACC, an AC and a RaceRoom server's
// results, a RACE 07 log) in turn, each with its drivers, their accounts and
// its date replaced: the drivers are drawn from `drivers` people (at least
// 600), each of one game, a tenth of whom race far more often than the rest. Writes them into
// `folder` (which exists); returns the name of the last file written (the newest), or sets
// `problem`. The same arguments always give
// the same files.
std::string WriteServerFolder(const std::string& examples, const std::string& folder, int files,
                              int drivers, std::string& problem);

}  // namespace pitboard
