// Resource ids of Pitboard.exe, shared by pitboard.rc and the code.
#pragma once

#define IDD_MAIN_DIALOG 102
#define IDI_APP_ICON 128
#define IDC_LOG_PATH 1002
#define IDC_BROWSE 1003
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
