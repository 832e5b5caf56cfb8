/*
 * Holds the captions and texts that a conversion passes to its host, as inline constants that
 * share one definition across the files including them.
 */
#pragma once

namespace pitboard {

// The texts of the conversion's message boxes and choosers, shown exactly so.
inline constexpr const wchar_t* CAPTION_ERROR = L"Error";
inline constexpr const wchar_t* CAPTION_NONE = L"";

// Tests spell some of these texts out in full, so a changed text has to change there too.
inline constexpr const wchar_t* MSG_NOT_RESULT_LOG = L"This file isn't GTR/GTL Log File.";
inline constexpr const wchar_t* MSG_NO_DRIVER_TIMES = L"Drivers time don't exist in this file.";
inline constexpr const wchar_t* MSG_TOO_MANY_DRIVERS = L"This file has more than 50 drivers.";

inline constexpr const wchar_t* MSG_IMPORT_QUESTION = L"No Qualify Lap.\nImport other qualify log?";
inline constexpr const wchar_t* TITLE_SELECT_QUALIFYING = L"Select Qualify Log File";
// The qualifying import shows at most one of these three, picked by the mismatch its reader
// reports.
inline constexpr const wchar_t* MSG_NOT_SAME_GAME = L"This file isn't same GTR/GTL Log File.";
inline constexpr const wchar_t* MSG_NOT_SAME_VERSION = L"This file isn't same version.";
inline constexpr const wchar_t* MSG_NOT_SAME_TRACK = L"This file isn't same track.";

inline constexpr const wchar_t* MSG_CONVERT_COMPLETE = L"Convert Complete.";
inline constexpr const wchar_t* MSG_CANT_WRITE_PAGE = L"Can't write the export file.";

}  // namespace pitboard
