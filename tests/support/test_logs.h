#pragma once

#include <string>

namespace pitboard {

// Small result logs for the conversion's tests, in the shape the games write them.
// Bert (slot 1) stands first in the log, qualifies first and retires; Anna
// (slot 0) wins.
inline std::string RaceLog(bool withQualifyingTimes, const std::string& game = "GTR") {
  const std::string bertQual = withQualifyingTimes ? "QualTime=1:48.000\r\n" : "";
  const std::string annaQual = withQualifyingTimes ? "QualTime=1:49.000\r\n" : "";
  return "//[[gMa1.000f (c)2004    ]] [[" + std::string(12, '\0') +
         "]]\r\n"
         "[Header]\r\n"
         "Game=" +
         game +
         "\r\n"
         "Version=1.100\r\n"
         "TimeString=2007/01/23 12:00:00\r\n"
         "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza_2003.TRK\r\n"
         "[Slot001]\r\n"
         "Driver=Bert <B>\r\n"
         "Vehicle=Lister Storm\r\n" +
         bertQual +
         "Laps=2\r\n"
         "Lap=(0, -1.000, 1:52.000)\r\n"
         "Lap=(1, 112.000, 1:49.100)\r\n"
         "RaceTime=DNF\r\n"
         "Reason=3\r\n"
         "\r\n"
         "[Slot000]\r\n"
         "Driver=Anna\r\n"
         "Vehicle=Ferrari 550\r\n" +
         annaQual +
         "Laps=3\r\n"
         "Lap=(0, -1.000, 1:50.000)\r\n"
         "Lap=(1, 110.000, 1:48.000)\r\n"
         "Lap=(2, 218.000, 1:49.500)\r\n"
         "RaceTime=0:05:27.500\r\n"
         "[END]\r\n";
}

// A qualifying log of the same game, version and track as RaceLog; `version`
// changes its version line.
inline std::string QualifyingLog(const std::string& version = "1.100") {
  return "[Header]\r\n"
         "Game=GTR\r\n"
         "Version=" +
         version +
         "\r\n"
         "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza_2003.TRK\r\n"
         "[Slot000]\r\nDriver=Anna\r\nBestLap=1:47.900\r\n"
         "[Slot001]\r\nDriver=Bert <B>\r\nBestLap=1:48.400\r\n"
         "[END]\r\n";
}

}  // namespace pitboard
