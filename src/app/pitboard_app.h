#pragma once

#include "framework/win32/win_app.h"

namespace pitboard {

// The application: shows the main dialog and ends when it closes.
class CPitboardApp : public CWinApp {
 public:
  const MessageMap& GetMessageMap() const override;
  BOOL InitInstance() override;
};

}  // namespace pitboard
