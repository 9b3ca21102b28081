#pragma once

#include "forms/FormDef.h"

namespace pakta {

// The four windows as the program defines them.
const FormDef& frm_brd_Definition();
const FormDef& frm_help_Definition();
const FormDef& frm_win_Definition();
const FormDef& ScrollerForm_Definition();

// The font that stands for "MS Sans Serif" (bundled, so text looks the same everywhere).
inline constexpr const char* kDialogFontFamily = "MS Sans Serif";

// The maker's home page: the help window's link opens it and shows its host as the caption.
// A placeholder under a reserved example domain until the project has a home page of its own.
inline constexpr const char* kMakerHomePage = "https://pakta.example.org/";

}  // namespace pakta
