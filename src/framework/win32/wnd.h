#pragma once

#include <string>

#include "framework/win32/message_map.h"

namespace pitboard {

// A window of the program: its handle and what the program does with it.
class CWnd : public MessageTarget {
 public:
  // The whole text of control `id`, of any length.
  std::wstring GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const std::wstring& text);
  // A message box owned by this window, which stays disabled while it is shown.
  // Returns the button pressed (IDOK, IDCANCEL).
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT type);

  HWND m_hWnd = nullptr;
};

}  // namespace pitboard
