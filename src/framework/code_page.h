#pragma once

#include <memory>
#include <string>

#include "text/code_page.h"

namespace pitboard {

// A code page the system knows, opened by name for reading log texts.
struct OpenedCodePage {
  std::unique_ptr<CodePage> codePage;  // null when it can't be used
  std::wstring problem;                // why it can't, for the user
};

// The code page called `name`: on Linux one of iconv's names (WINDOWS-1251,
// CP1250, CP932, ...), on Windows a code page's number or name (1251, cp1250,
// windows-1250, shift_jis, ...). Only a code page that reads every byte below
// 0x80 as that ASCII character can be used: the logs' keys are ASCII.
OpenedCodePage OpenCodePage(const std::wstring& name);

#ifdef _WIN32
// The system's ANSI code page, the one Windows programs (the games among them)
// write their texts in.
OpenedCodePage OpenAnsiCodePage();
#endif

}  // namespace pitboard
