#pragma once

#include "framework/win32/wnd.h"

namespace pitboard {

// A modal dialog built on a dialog template of the module's resources. Messages
// reach the handlers of the message map; what no handler takes, and what a handler
// hands on with Default, gets the system's default dialog handling.
class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  // Shows the dialog and returns when it has ended, with the code given to EndDialog
  // (-1 when it could not be created).
  INT_PTR DoModal();

  // Called once the controls exist, before the dialog is shown. TRUE gives the
  // focus to the first control with a tab stop.
  virtual BOOL OnInitDialog();

  const MessageMap& GetMessageMap() const override;

 protected:
  // Cancel (id 2) goes to OnCancel. Derived maps name this one as their base.
  static const MessageMap MESSAGE_MAP;

  // Ends the dialog with IDCANCEL: the Cancel button (id 2) and Esc.
  void OnCancel();
  // Leaves the painting to the system's default.
  void OnPaint();
  // Hands the message being handled on to the system's default handling as well.
  void Default();

 private:
  static const MessageMapEntry DIALOG_ENTRIES[];

  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam);

  UINT m_templateId;
  CWnd* m_parent;
  bool m_defaultRequested = false;
};

}  // namespace pitboard
