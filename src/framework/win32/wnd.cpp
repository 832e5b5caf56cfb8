#include "framework/win32/wnd.h"

namespace pitboard {

std::wstring CWnd::GetDlgItemText(int id) const {
  HWND item = GetDlgItem(m_hWnd, id);
  std::wstring text(GetWindowTextLengthW(item), L'\0');
  // The length can only shrink between the two calls; the copy is cut to what came.
  int copied = GetWindowTextW(item, text.data(), static_cast<int>(text.size()) + 1);
  text.resize(copied);
  return text;
}

void CWnd::SetDlgItemText(int id, const std::wstring& text) {
  SetDlgItemTextW(m_hWnd, id, text.c_str());
}

int CWnd::MessageBox(const std::wstring& text, const std::wstring& caption, UINT type) {
  return MessageBoxW(m_hWnd, text.c_str(), caption.c_str(), type);
}

}  // namespace pitboard
