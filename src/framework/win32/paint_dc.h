#pragma once

#include "framework/win32/wnd.h"

namespace pitboard {

// The device context of one WM_PAINT: BeginPaint on construction, EndPaint when it
// goes out of scope.
class CPaintDC {
 public:
  explicit CPaintDC(CWnd* window) : m_window(window->m_hWnd) {
    m_hDC = BeginPaint(m_window, &m_ps);
  }
  ~CPaintDC() { EndPaint(m_window, &m_ps); }
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC GetHdc() const { return m_hDC; }

 private:
  HWND m_window;
  PAINTSTRUCT m_ps{};
  HDC m_hDC;
};

}  // namespace pitboard
