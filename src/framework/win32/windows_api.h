#pragma once

// <windows.h> as the framework and the program include it. It defines MessageBox,
// GetDlgItemText and SetDlgItemText as macros for their W functions, which would
// rename our own members of those names in some files and not in others; we call
// the W functions by their full names.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef GetDlgItemText
#undef MessageBox
#undef SetDlgItemText
