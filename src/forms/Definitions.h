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

}  // namespace pakta
